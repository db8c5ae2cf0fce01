#include "ui/win32/main_window.h"

#include <commctrl.h>

#include <optional>
#include <stdexcept>

#include "forms/handlers.h"
#include "forms/main_window_form.h"
#include "ui/win32/form_fonts.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/show_command.h"
#include "ui/win32/static_form.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

using Handler = forms::Handler<TVrel>;

// Above the ids that the dialog manager sends by itself (IDOK, IDCANCEL...), below the
// controls'.
constexpr UINT kFirstMenuId = 100;

void appendItem(HMENU menu, UINT flags, UINT_PTR item, std::string_view caption) {
    if (!AppendMenuW(menu, flags, item, toWide(caption).c_str()))
        throw std::runtime_error("a menu item could not be added");
}

// The menu bar with the access keys that forms/ marks; no item has a shortcut key.
OwnedMenu createMainMenu() {
    OwnedMenu bar(CreateMenu());
    if (bar == nullptr)
        throw std::runtime_error("the menu bar could not be created");
    for (const forms::Menu& menu : forms::mainMenuBar().menus) {
        OwnedMenu popup(CreatePopupMenu());
        if (popup == nullptr)
            throw std::runtime_error("a menu could not be created");
        for (const forms::MenuItem& item : menu.items)
            appendItem(popup.get(), MF_STRING, TVrel::menuId(item.command), item.caption);
        appendItem(bar.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.get()), menu.caption);
        popup.release();  // the bar's now
    }
    return bar;
}

}  // namespace

HWND EditFields::at(std::string_view field) const {
    HWND edit = window_.control(field);
    const forms::Control* control = window_.controlOf(edit);
    if (control == nullptr || !forms::isEditField(control->kind))
        throw std::out_of_range("no field named " + std::string(field));
    return edit;
}

std::string EditFields::text(std::string_view field) const {
    return toUtf8(windowText(at(field)));
}

void EditFields::setText(std::string_view field, std::string_view text) {
    SetWindowTextW(at(field), toWide(text).c_str());
}

UINT TVrel::menuId(forms::MenuCommand command) {
    return kFirstMenuId + static_cast<UINT>(forms::menuCommandIndex(command));
}

TVrel::TVrel(forms::FailureCarrier& carrier)
    : FormWindow(forms::mainWindowForm(), carrier, nullptr, createMainMenu()),
      fields_(*this),
      runButtons_(forms::SchoolRunButtons<HWND>::found(
          [this](std::string_view name) { return control(name); })) {}

void TVrel::finishSetUp() {
    if (tooltips_.get() != nullptr)
        return;
    exposeControls();
    nameMenuBar(forms::mainMenuBar().accessibleName);
    addTooltips();
}

// One tooltip control for the window, with a tool for each control that has a tooltip. It shows
// after the mouse has rested 500 ms, stays 2500 ms, and shows at once when the mouse moves on to
// another tool while one is showing; in the status bar's font, in the system's tooltip colours.
void TVrel::addTooltips() {
    HWND tooltips =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle(),
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    if (tooltips == nullptr)
        throw std::runtime_error("the tooltips could not be created");
    tooltips_.adopt(tooltips);
    SendMessageW(tooltips, TTM_SETDELAYTIME, TTDT_INITIAL, forms::kTooltipWakeUpMs);
    SendMessageW(tooltips, TTM_SETDELAYTIME, TTDT_AUTOPOP, forms::kTooltipShownMs);
    SendMessageW(tooltips, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
    if (const std::optional<NONCLIENTMETRICSW> metrics = nonClientMetrics()) {
        tooltipFont_.reset(CreateFontIndirectW(&metrics->lfStatusFont));
        if (tooltipFont_ != nullptr)
            SendMessageW(tooltips, WM_SETFONT, reinterpret_cast<WPARAM>(tooltipFont_.get()), FALSE);
    }
    for (const forms::Control& control : form().controls) {
        if (control.tooltip.empty())
            continue;
        std::wstring text = toWide(control.tooltip);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = handle();
        tool.uId = reinterpret_cast<UINT_PTR>(this->control(control.name));
        tool.lpszText = text.data();  // copied by the tooltip control
        if (!SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
            throw std::runtime_error("a tooltip could not be added");
    }
}

void TVrel::showAsStarted(int showCommand) {
    int shown = SW_SHOWNORMAL;
    switch (showCommandFromWindows(showCommand)) {
        case ShowCommand::Maximized:
            shown = SW_SHOWMAXIMIZED;
            break;
        case ShowCommand::Minimized:
            shown = SW_SHOWMINNOACTIVE;
            break;
        case ShowCommand::Normal:
            break;
    }
    ShowWindow(handle(), shown);
    UpdateWindow(handle());
}

void TVrel::clicked(const forms::Control& button) {
    if (const Handler handler = forms::clickHandler<TVrel>(button); handler != nullptr)
        (this->*handler)();
}

void TVrel::command(UINT id) {
    if (id < kFirstMenuId)
        return;
    if (const auto menuCommand = forms::menuCommandAt(id - kFirstMenuId))
        (this->*forms::commandHandler<TVrel>(*menuCommand))();
}

void TVrel::closeRequested() {
    destroy();
}

void TVrel::destroying() {
    PostQuitMessage(0);
}

// The hidden button's click, raised as its parent hears of a click: BN_CLICKED, which runs the
// school's handler. Not BM_CLICK, which would press the button as the mouse does: it takes the
// focus and the mouse capture, the capture from the button being pressed, such as "Degat".
void TVrel::startSchoolRun(School school) {
    HWND button = runButtons_.at(school);
    carrier().raiseClick([button] { notifyClicked(button); });
}

void TVrel::showHelpMessage(std::string_view text) {
    showPlainMessage(handle(), scale(), text);
}

void TVrel::closeWindow() {
    SendMessageW(handle(), WM_CLOSE, 0, 0);
}

void TVrel::showModally(StaticForm& window) {
    window.showModal();
}

}  // namespace vrel::win32
