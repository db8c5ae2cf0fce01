#include "ui/win32/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/win32/accessible_control.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

constexpr wchar_t kSurfaceClass[] = L"VrelSurface";
constexpr wchar_t kParchmentResource[] = L"PARCHMENT";
constexpr wchar_t kIconResource[] = L"MAINICON";
// Control ids start above the ids that the dialog manager sends by itself (IDOK, IDCANCEL...)
// and above the menu's.
constexpr int kFirstId = 1000;
// Between a field's border and its text, at 96 dots per inch.
constexpr int kFieldMargin = 1;
// What the edit control itself leaves inside a sunken border, before its margins.
constexpr int kEditInset = 1;

HINSTANCE instance() {
    return GetModuleHandleW(nullptr);
}

// Once for each class: a later window of the class finds it registered. The icons are the
// system's shared copies, which live as long as the program and are never destroyed.
void registerClass(const wchar_t* name, WNDPROC procedure, bool framed) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(instance(), name, &windowClass))
        return;
    windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    if (framed) {
        windowClass.hIcon = LoadIconW(instance(), kIconResource);
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(instance(), kIconResource, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                       GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
    }
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("a window class could not be registered");
}

struct NativeKind {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

NativeKind nativeKind(forms::ControlKind kind) {
    switch (kind) {
        case forms::ControlKind::Group:
            return {WC_BUTTONW, BS_GROUPBOX | WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case forms::ControlKind::EditableField:
            return {WC_EDITW, ES_AUTOHSCROLL | WS_VISIBLE | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case forms::ControlKind::ReadOnlyField:
            return {WC_EDITW, ES_AUTOHSCROLL | ES_READONLY | WS_VISIBLE | WS_TABSTOP,
                    WS_EX_CLIENTEDGE};
        case forms::ControlKind::Button:
            return {WC_BUTTONW, BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0};
        case forms::ControlKind::HiddenButton:
            // Never visible and no Tab stop: neither the mouse nor the keyboard reaches it.
            return {WC_BUTTONW, BS_PUSHBUTTON, 0};
        case forms::ControlKind::Label:
        case forms::ControlKind::Tile:
            // Drawn here: the parchment under a label shows through around its text.
            return {WC_STATICW, SS_OWNERDRAW | SS_NOPREFIX | WS_VISIBLE, 0};
    }
    throw std::logic_error("a control of an unknown kind");
}

bool isButton(forms::ControlKind kind) {
    return kind == forms::ControlKind::Button || kind == forms::ControlKind::HiddenButton;
}

// The order in which the controls are created, as indices into form.controls. A new child window
// goes to the bottom of its siblings, and Tab goes through a container's children from the top
// of their Z order down; so each container's Tab stops come first, in the form's Tab order, then
// the others, each later one above the earlier ones, so that a label lies over the tiles and a
// later tile over an earlier one. Made in this order, no control has to be restacked. Every
// container comes before the controls it holds, as in the form.
std::vector<std::size_t> creationOrder(const forms::Form& form) {
    const std::vector<forms::Control>& controls = form.controls;
    std::vector<std::string_view> containers{std::string_view{}};
    for (const forms::Control& control : controls) {
        if (control.kind == forms::ControlKind::Group)
            containers.push_back(control.name);
    }
    std::vector<std::size_t> order;
    order.reserve(controls.size());
    for (std::string_view container : containers) {
        const auto first = static_cast<std::ptrdiff_t>(order.size());
        for (std::size_t index = 0; index < controls.size(); ++index) {
            if (controls[index].parent == container && controls[index].tabIndex >= 0)
                order.push_back(index);
        }
        std::stable_sort(order.begin() + first, order.end(), [&](std::size_t a, std::size_t b) {
            return controls[a].tabIndex < controls[b].tabIndex;
        });
        for (std::size_t index = controls.size(); index-- > 0;) {
            if (controls[index].parent == container && controls[index].tabIndex < 0)
                order.push_back(index);
        }
    }
    if (order.size() != controls.size())
        throw std::logic_error("a control lies in a container that is not a group");
    return order;
}

}  // namespace

FormWindow::FormWindow(const forms::Form& form, forms::FailureCarrier& carrier, HWND owner,
                       OwnedMenu menu)
    : form_(form), carrier_(carrier), scale_(screenScale()), fonts_(scale_) {
    const std::wstring className = toWide(form.className);
    registerClass(className.c_str(), windowProcedure, true);
    registerClass(kSurfaceClass, windowProcedure, false);
    const RECT outer = scale_.rect(form.outer);
    HWND window = CreateWindowExW(0, className.c_str(), toWide(form.caption).c_str(),
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top,
                                  width(outer), height(outer), owner, menu.get(), instance(), this);
    if (window == nullptr)
        throw std::runtime_error("a window could not be created");
    menu.release();  // the window's now, destroyed with it
    window_.adopt(window);
    try {
        // As large as the client area, which it mostly stays: resizing it later, full of
        // controls, costs more than making it so.
        RECT client{};
        GetClientRect(window, &client);
        surface_ = CreateWindowExW(WS_EX_CONTROLPARENT, kSurfaceClass, L"",
                                   WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, client.right,
                                   client.bottom, window, nullptr, instance(), this);
        if (surface_ == nullptr)
            throw std::runtime_error("a window could not be created");
        placed_.resize(form.controls.size());
        for (const std::size_t index : creationOrder(form)) create(index);
        layout();
        if (!form.initialFocus.empty()) {
            lastFocus_ = control(form.initialFocus);
            SendMessageW(lastFocus_, EM_SETSEL, 0, -1);
        }
    } catch (...) {
        // Here, while the object is whole, rather than by window_'s destructor once the
        // construction has failed: the window's last messages come through route().
        window_.destroy();
        throw;
    }
}

void FormWindow::exposeControls() {
    for (const Placed& placed : placed_) {
        if (forms::isEditField(placed.control->kind) ||
            placed.control->kind == forms::ControlKind::Button)
            exposeToAssistiveTechnology(placed.handle, *placed.control);
    }
}

void FormWindow::create(std::size_t index) {
    const forms::Control& control = form_.controls[index];
    HWND container = surface_;
    if (!control.parent.empty()) {
        container = this->control(control.parent);
        if (container == nullptr)
            throw std::logic_error("a control comes before its container");
    }
    if (control.kind == forms::ControlKind::Tile && parchment_ == nullptr) {
        parchment_.reset(static_cast<HBITMAP>(
            LoadImageW(instance(), kParchmentResource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        if (parchment_ == nullptr)
            throw std::runtime_error("the parchment picture is missing from the program");
    }
    const NativeKind native = nativeKind(control.kind);
    const std::wstring text = toWide(control.text);
    const RECT rect = scale_.rect(control.rect);
    // No WM_PARENTNOTIFY, which nothing here reads: without it, making a control sends its
    // container, the surface and the window one message fewer each.
    HWND handle = CreateWindowExW(
        native.extendedStyle | WS_EX_NOPARENTNOTIFY, native.className, text.c_str(),
        WS_CHILD | WS_CLIPSIBLINGS | native.style, rect.left, rect.top, width(rect), height(rect),
        container,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId) + static_cast<INT_PTR>(index)),
        instance(), nullptr);
    if (handle == nullptr)
        throw std::runtime_error("a control could not be created");
    if (forms::isEditField(control.kind))
        SendMessageW(handle, EM_SETLIMITTEXT, forms::kFieldMaxLength, 0);
    if (control.kind == forms::ControlKind::Group)
        SetWindowSubclass(handle, containerProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    placed_[index] = {&control, handle, rect};
    byName_.emplace(std::string(control.name), index);
    place(placed_[index]);
}

// Gives a control its font, margins and place at the window's density. It is moved only when it
// lies elsewhere: most controls are created where they belong, and each move costs a round of
// messages.
void FormWindow::place(Placed& placed) {
    const forms::Control& control = *placed.control;
    HWND handle = placed.handle;
    RECT rect = scale_.rect(control.rect);
    HFONT font = fonts_.get(control.font);
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (forms::isEditField(control.kind)) {
        // The margins of the form's own fields, narrower than those the system derives from a
        // TrueType font, so that the longest spell names fit their fields. The control's own
        // inset is part of the form's margin, else "Chain Lightning" loses half its last letter.
        const int margin = std::max(0, scale_(kFieldMargin) - kEditInset);
        SendMessageW(handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    }
    if (control.kind == forms::ControlKind::Label) {
        // As large as its text in the font that draws it; its left and top edges stay.
        const SIZE size = labelSize(handle, control, windowText(handle));
        rect.right = rect.left + size.cx;
        rect.bottom = rect.top + size.cy;
    }
    if (!EqualRect(&rect, &placed.rect)) {
        SetWindowPos(handle, nullptr, rect.left, rect.top, width(rect), height(rect),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        placed.rect = rect;
    }
}

// The window went to a screen of another density: every control, font and the window itself
// again at that density, the window where the system suggests, rather than stretched.
void FormWindow::densityChanged(int dpi, const RECT& suggested) {
    scale_ = {dpi};
    fonts_.rescale(scale_);
    for (Placed& placed : placed_) place(placed);
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, width(suggested),
                 height(suggested), SWP_NOZORDER | SWP_NOACTIVATE);
    layout();
    InvalidateRect(handle(), nullptr, TRUE);
}

// The keyboard focus comes back to the control that had it when the window was last active (at
// first the form's initial focus), not to the window itself.
void FormWindow::activated(bool active) {
    if (!active) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle(), focus))
            lastFocus_ = focus;
        return;
    }
    if (IsIconic(handle()))
        return;
    SetFocus(lastFocus_ != nullptr && IsWindow(lastFocus_) ? lastFocus_ : handle());
}

// Entered from the keyboard, a field has all its text selected with the caret after its last
// character, where the field scrolls to bring the caret into view, by a character even for a
// text that fits. A read-only field, whose text is there to be read, keeps the selection but
// with the caret before the first character, and so shows the text from its start.
void FormWindow::showFromTheStart(HWND field) {
    const auto selection = static_cast<DWORD>(SendMessageW(field, EM_GETSEL, 0, 0));
    const int length = GetWindowTextLengthW(field);
    if (LOWORD(selection) == 0 && HIWORD(selection) == length && length > 0)
        SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(length), 0);
}

const FormWindow::Placed* FormWindow::placedOf(HWND handle) const {
    if (handle == nullptr)
        return nullptr;
    const int id = GetDlgCtrlID(handle) - kFirstId;
    if (id < 0 || static_cast<std::size_t>(id) >= placed_.size())
        return nullptr;
    const Placed& placed = placed_[static_cast<std::size_t>(id)];
    return placed.handle == handle ? &placed : nullptr;
}

HWND FormWindow::control(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : placed_[found->second].handle;
}

const forms::Control* FormWindow::controlOf(HWND handle) const {
    const Placed* placed = placedOf(handle);
    return placed == nullptr ? nullptr : placed->control;
}

void FormWindow::clicked(const forms::Control&) {}
void FormWindow::command(UINT) {}

bool FormWindow::route(HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (l != 0) {
                const auto child = reinterpret_cast<HWND>(l);
                const forms::Control* control = controlOf(child);
                if (control == nullptr)
                    return false;
                if (HIWORD(w) == EN_SETFOCUS) {
                    scrollIntoView(child);
                    if (control->kind == forms::ControlKind::ReadOnlyField)
                        showFromTheStart(child);
                }
                if (HIWORD(w) != BN_CLICKED || !isButton(control->kind))
                    return false;
                carrier_.run([&] { clicked(*control); });
                return true;
            }
            if (window == handle() && HIWORD(w) == 0) {
                carrier_.run([&] { command(LOWORD(w)); });
                return true;
            }
            return false;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC: {
            const Placed* placed = placedOf(reinterpret_cast<HWND>(l));
            if (placed == nullptr)
                return false;
            bool handled = false;
            result = colours(reinterpret_cast<HDC>(w), *placed, handled);
            return handled;
        }
        case WM_DRAWITEM:
            draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
            result = TRUE;
            return true;
        case WM_ERASEBKGND:
            if (window == handle() || window == surface_)
                return false;
            {
                // A group box leaves its inside unpainted; it shows the face colour.
                RECT inside{};
                GetClientRect(window, &inside);
                FillRect(reinterpret_cast<HDC>(w), &inside, GetSysColorBrush(COLOR_BTNFACE));
            }
            result = 1;
            return true;
        default:
            break;
    }
    if (window == handle())
        return routeTopLevel(message, w, l, result);
    return false;
}

bool FormWindow::routeTopLevel(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
    switch (message) {
        case WM_DPICHANGED:
            densityChanged(HIWORD(w), *reinterpret_cast<const RECT*>(l));
            result = 0;
            return true;
        case WM_SIZE:
            if (w != SIZE_MINIMIZED)
                layout();
            return false;
        case WM_HSCROLL:
            scroll(SB_HORZ, LOWORD(w));
            return true;
        case WM_VSCROLL:
            scroll(SB_VERT, LOWORD(w));
            return true;
        case WM_MOUSEWHEEL:
            wheelTurned(GET_WHEEL_DELTA_WPARAM(w));
            return true;
        case WM_ACTIVATE:
            activated(LOWORD(w) != WA_INACTIVE);
            result = 0;
            return true;
        case WM_CLOSE:
            closeRequested();
            return true;
        case WM_DESTROY:
            destroying();
            return false;
        case WM_GETOBJECT:
            if (static_cast<LONG>(l) != OBJID_MENU || menuBarName_.empty())
                return false;
            result = menuBarObject(handle(), menuBarName_, w);
            return result != 0;
        default:
            return false;
    }
}

LRESULT FormWindow::answer(HWND window, UINT message, WPARAM w, LPARAM l,
                           DefaultProcedure byDefault) noexcept {
    LRESULT result = 0;
    try {
        if (route(window, message, w, l, result))
            return result;
    } catch (...) {
        // Outside a click or a command (painting, colours, layout) a failure is not the user's
        // to hear of, and a box now would stop the painting: the default processing answers,
        // as though the message had not been handled here.
    }
    return byDefault(window, message, w, l);
}

LRESULT CALLBACK FormWindow::windowProcedure(HWND window, UINT message, WPARAM w,
                                             LPARAM l) noexcept {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, w, l);
    if (message == WM_NCDESTROY) {
        // The top-level window's owner has let it go already.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (window == self->surface_)
            self->surface_ = nullptr;
        return DefWindowProcW(window, message, w, l);
    }
    return self->answer(window, message, w, l, DefWindowProcW);
}

LRESULT CALLBACK FormWindow::containerProcedure(HWND window, UINT message, WPARAM w, LPARAM l,
                                                UINT_PTR, DWORD_PTR data) noexcept {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, containerProcedure, 0);
        return DefSubclassProc(window, message, w, l);
    }
    return reinterpret_cast<FormWindow*>(data)->answer(window, message, w, l, DefSubclassProc);
}

void FormWindow::notifyClicked(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

// By its class's procedure: the window's own is a subclass's (OwnedWindow's).
bool FormWindow::isFormWindow(HWND window) {
    return window != nullptr &&
           GetClassLongPtrW(window, GCLP_WNDPROC) == reinterpret_cast<ULONG_PTR>(windowProcedure) &&
           (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0;
}

}  // namespace vrel::win32
