#include "ui/win32/program_box.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/box_copy_text.h"
#include "forms/front_end_texts.h"
#include "ui/win32/clipboard.h"
#include "ui/win32/form_fonts.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

// At 96 dots per inch: the space around the text, the icon and the button, the gap between the
// icon and the text, and the button's size, a system box's.
constexpr int kMargin = 11;
constexpr int kIconGap = 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// The character that Ctrl+C types.
constexpr WPARAM kCopyCharacter = 3;

bool held(int key) {
    return GetKeyState(key) < 0;
}

// Ctrl+C, or Ctrl+Insert, its older form.
bool isCopyKey(WPARAM key) {
    return (key == 'C' || key == VK_INSERT) && held(VK_CONTROL) && !held(VK_SHIFT) &&
           !held(VK_MENU);
}

// How many of a paragraph's first characters make its first line, at most width wide: up to and
// with the last space among those that fit, or as many as fit when a word is longer than a
// line; at least one. Only a part as long as needed is measured.
std::size_t lineLength(HDC dc, std::wstring_view paragraph, int width) {
    std::size_t measured = std::min<std::size_t>(paragraph.size(), 256);
    int fit = 0;
    for (;;) {
        SIZE size{};
        GetTextExtentExPointW(dc, paragraph.data(), static_cast<int>(measured), width, &fit,
                              nullptr, &size);
        if (static_cast<std::size_t>(fit) < measured || measured == paragraph.size())
            break;
        measured = std::min(paragraph.size(), measured * 2);
    }
    if (static_cast<std::size_t>(fit) >= paragraph.size())
        return paragraph.size();
    if (fit < 1)
        return 1;
    const std::size_t space = paragraph.find_last_of(L' ', static_cast<std::size_t>(fit) - 1);
    return space != std::wstring_view::npos && space > 0 ? space + 1
                                                         : static_cast<std::size_t>(fit);
}

struct Lines {
    std::wstring text;  // the lines, each but the last ended by "\r\n"
    int count = 0;
};

// The text broken into lines at most width wide in dc's font, its own line ends kept. An edit
// control would break them alike, but wine's measures the rest of a paragraph for each line it
// makes: seconds for 40,000 characters. Given lines that fit, it breaks none itself.
Lines wrap(HDC dc, const std::wstring& text, int width) {
    Lines lines;
    lines.text.reserve(text.size() + text.size() / 32);
    for (std::size_t at = 0;;) {
        const std::size_t end = std::min(text.find(L'\n', at), text.size());
        std::wstring_view paragraph(text.data() + at, end - at);
        if (!paragraph.empty() && paragraph.back() == L'\r')
            paragraph.remove_suffix(1);
        do {
            const std::size_t length = lineLength(dc, paragraph, width);
            lines.text.append(paragraph.substr(0, length));
            ++lines.count;
            paragraph.remove_prefix(length);
            if (!paragraph.empty())
                lines.text += L"\r\n";
        } while (!paragraph.empty());
        if (end == text.size())
            return lines;
        lines.text += L"\r\n";
        at = end + 1;
    }
}

class ProgramBox {
  public:
    ProgramBox(HWND owner, Scale scale, const BoxContent& content)
        : owner_(owner), scale_(scale), content_(content) {}
    ProgramBox(const ProgramBox&) = delete;
    ProgramBox& operator=(const ProgramBox&) = delete;

    // Whether the box was shown and closed by its button (or a key, or its close box).
    bool show();

  private:
    // noexcept, as the form windows' procedures: an exception that got so far ends the program
    // rather than unwind the system's frames. What route and routeChild throw is answered by the
    // default processing, and a box that cannot be built ends at once, for the caller to show
    // the text in the system's box.
    static INT_PTR CALLBACK procedure(HWND box, UINT message, WPARAM w, LPARAM l) noexcept;
    static LRESULT CALLBACK childProcedure(HWND child, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                           DWORD_PTR self) noexcept;
    // The box's answer to a message; FALSE: the dialog's default processing applies.
    INT_PTR route(HWND box, UINT message, WPARAM w, LPARAM l);
    // Handles what the box handles for its controls; false: their own processing applies.
    bool routeChild(HWND child, UINT message, WPARAM w, LPARAM l, LRESULT& result) const;
    void build(HWND box);
    HWND createChild(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& place,
                     int id);
    HWND createText(const RECT& place, bool scrolls);
    int lineHeight() const;
    Lines wrapped(int width) const;
    void copy() const noexcept;

    HWND owner_;
    Scale scale_;
    const BoxContent& content_;
    HWND box_ = nullptr;
    HWND text_ = nullptr;
    OwnedFont font_;
    bool built_ = false;
    bool forwardingWheel_ = false;
};

bool ProgramBox::show() {
    // A dialog with no control of its own: build() makes them, at the box's density.
    struct alignas(DWORD) Template {
        DLGTEMPLATE dialog;
        WORD menu, windowClass, title;
    } boxTemplate{};
    boxTemplate.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const INT_PTR closedBy =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &boxTemplate.dialog, owner_, procedure,
                                reinterpret_cast<LPARAM>(this));
    return closedBy != -1 && built_;
}

HWND ProgramBox::createChild(const wchar_t* className, const wchar_t* text, DWORD style,
                             const RECT& place, int id) {
    HWND child = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, place.left,
                                 place.top, width(place), height(place), box_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (child == nullptr)
        throw std::runtime_error("a message box's control could not be created");
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SetWindowSubclass(child, childProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    return child;
}

// Empty; a text that scrolls is a Tab stop, so that the keyboard can scroll it too.
HWND ProgramBox::createText(const RECT& place, bool scrolls) {
    const DWORD scrolling = scrolls ? WS_VSCROLL | WS_TABSTOP | ES_AUTOVSCROLL : 0;
    HWND text =
        createChild(WC_EDITW, nullptr, ES_MULTILINE | ES_READONLY | scrolling, place, kBoxTextId);
    SendMessageW(text, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendMessageW(text, EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
    return text;
}

int ProgramBox::lineHeight() const {
    const MeasuringDc dc(box_, font_.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return std::max<int>(metrics.tmHeight, 1);
}

Lines ProgramBox::wrapped(int width) const {
    const MeasuringDc dc(box_, font_.get());
    return wrap(dc.get(), content_.shownText, std::max(width, 1));
}

// Half the work area wide, the text wrapped in what remains beside the margins (and the icon);
// as tall as the text unless that is more than the work area, where the text scrolls in whole
// lines; centred in the work area.
void ProgramBox::build(HWND box) {
    box_ = box;
    SetWindowTextW(box, content_.caption.c_str());
    font_ = createMessageFont(scale_);
    if (font_ == nullptr)
        throw std::runtime_error("no message font");
    const RECT work = workAreaOf(owner_);
    RECT frame{};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
    const int outerWidth = width(work) / 2;
    const int clientWidth = outerWidth - width(frame);
    const int margin = scale_(kMargin);

    int textLeft = margin;
    int iconSize = 0;
    if (content_.icon == BoxIcon::Error) {
        // The system's own error icon, shared: the one its error boxes show.
        auto* icon = static_cast<HICON>(
            LoadImageW(nullptr, IDI_ERROR, IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE));
        iconSize = GetSystemMetrics(SM_CXICON);
        HWND shown =
            createChild(WC_STATICW, nullptr, SS_ICON,
                        {margin, margin, margin + iconSize, margin + iconSize}, kBoxIconId);
        SendMessageW(shown, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        textLeft += iconSize + scale_(kIconGap);
    }

    const int line = lineHeight();
    const int textRight = std::max(textLeft + line, clientWidth - margin);
    const int buttonHeight = scale_(kButtonHeight);
    const int buttonWidth = scale_(kButtonWidth);
    const int aroundText = 3 * margin + buttonHeight;
    const int roomForText = height(work) - height(frame) - aroundText;
    Lines lines = wrapped(textRight - textLeft);
    const bool scrolls = lines.count * line > roomForText;
    text_ = createText({textLeft, margin, textRight, margin + line}, scrolls);
    // The lines as wide as the text's own formatting rectangle, narrower by the scroll bar.
    RECT format{};
    SendMessageW(text_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    if (width(format) != textRight - textLeft)
        lines = wrapped(width(format));
    const int textHeight = scrolls ? std::max(line, roomForText / line * line) : lines.count * line;
    SetWindowPos(text_, nullptr, 0, 0, textRight - textLeft, textHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowTextW(text_, lines.text.c_str());
    const int clientHeight = std::max(textHeight, iconSize) + aroundText;
    const int buttonLeft = (clientWidth - buttonWidth) / 2;
    const int buttonTop = clientHeight - margin - buttonHeight;
    HWND ok = createChild(
        WC_BUTTONW, toWide(forms::kOkCaption).c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP,
        {buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight}, IDOK);

    const int outerHeight = clientHeight + height(frame);
    SetWindowPos(box, nullptr, work.left + (width(work) - outerWidth) / 2,
                 work.top + (height(work) - outerHeight) / 2, outerWidth, outerHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(box, DM_SETDEFID, IDOK, 0);
    SetFocus(ok);
    built_ = true;
}

// The box's own layout, with the text unmarked (without the isolates that keep a typed
// right-to-left text to itself) and the button's caption.
void ProgramBox::copy() const noexcept {
    try {
        const std::string copied =
            forms::boxCopyText(toUtf8(content_.caption), toUtf8(content_.copiedText),
                               {std::string(forms::kOkCaption)}, "\r\n");
        setClipboardText(box_, toWide(copied));
    } catch (...) {
        // Too large to copy: the clipboard keeps what it had.
    }
}

INT_PTR ProgramBox::route(HWND box, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_INITDIALOG:
            build(box);
            return FALSE;  // the focus is on the button already
        case WM_COMMAND:
            // The button, Enter (IDOK), Escape and the close box (IDCANCEL) all close it as OK.
            if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
                EndDialog(box, IDOK);
                return TRUE;
            }
            return FALSE;
        case WM_MOUSEWHEEL:
            // Over the button or the margins, the wheel scrolls the text too.
            if (text_ == nullptr || forwardingWheel_)
                return FALSE;
            forwardingWheel_ = true;
            SendMessageW(text_, WM_MOUSEWHEEL, w, l);
            forwardingWheel_ = false;
            SetWindowLongPtrW(box, DWLP_MSGRESULT, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR CALLBACK ProgramBox::procedure(HWND box, UINT message, WPARAM w, LPARAM l) noexcept {
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(box, DWLP_USER, l);
    auto* self = reinterpret_cast<ProgramBox*>(GetWindowLongPtrW(box, DWLP_USER));
    if (self == nullptr)
        return FALSE;
    try {
        return self->route(box, message, w, l);
    } catch (...) {
        if (message == WM_INITDIALOG)
            EndDialog(box, IDABORT);  // shown by the caller in the system's box instead
        return FALSE;
    }
}

bool ProgramBox::routeChild(HWND child, UINT message, WPARAM w, LPARAM l, LRESULT& result) const {
    switch (message) {
        case WM_KEYDOWN:
            if (isCopyKey(w)) {
                copy();
                result = 0;
                return true;
            }
            return false;
        case WM_CHAR:
            if (w != kCopyCharacter)
                return false;
            result = 0;  // else the text would copy its own selection over the box's
            return true;
        case WM_GETDLGCODE:
            if (child != text_)
                return false;
            // Enter and Escape close the box from the text as from the button; Tab into the text
            // selects none of it.
            result = DefSubclassProc(child, message, w, l) &
                     ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_HASSETSEL);
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK ProgramBox::childProcedure(HWND child, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                            DWORD_PTR data) noexcept {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(child, childProcedure, 0);
        return DefSubclassProc(child, message, w, l);
    }
    try {
        LRESULT result = 0;
        if (reinterpret_cast<const ProgramBox*>(data)->routeChild(child, message, w, l, result))
            return result;
    } catch (...) {
        // As in the form windows: the control's own processing answers, as though the message
        // had not been handled here.
    }
    return DefSubclassProc(child, message, w, l);
}

}  // namespace

int showProgramBox(HWND owner, Scale scale, const BoxContent& content) {
    if (owner != nullptr && !IsWindow(owner))
        owner = nullptr;
    ProgramBox box(owner, scale, content);
    if (box.show())
        return IDOK;
    // Our box could not be made: the text is still shown, in the system's.
    const UINT icon = content.icon == BoxIcon::Error ? MB_ICONERROR : 0;
    return MessageBoxW(owner, content.shownText.c_str(), content.caption.c_str(),
                       MB_OK | icon | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
}

RECT workAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        return work;
    }
    return monitor.rcWork;
}

}  // namespace vrel::win32
