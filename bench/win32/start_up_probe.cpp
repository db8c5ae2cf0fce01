// The Windows program's windows, the least Win32 window with the main window's caption, menu,
// place and size, or that least window holding the main window's controls as bare child windows
// (the same classes, texts, places and containers; no fonts, colours, margins, icon, surface,
// tooltips or Help and About windows), all from the same executable so that loading costs the
// same. Each runs its message loop until it is killed: start_up_bench (bench/start_up_bench.cpp)
// times each from its start to its window being mapped on the X server. The bare controls show
// what the controls themselves cost, which no change to the program's own start-up can remove.
//   start_up_probe.exe program|least|bare

#include <windows.h>

#include <string_view>
#include <vector>

#include "forms/main_window_form.h"
#include "forms/menu.h"
#include "ui/win32/start_up.h"
#include "ui/win32/wide_text.h"

namespace {

using vrel::win32::toWide;

constexpr wchar_t kLeastClass[] = L"LeastWindow";

LRESULT CALLBACK leastProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

HMENU leastMenu() {
    HMENU bar = CreateMenu();
    UINT id = 100;
    for (const vrel::forms::Menu& menu : vrel::forms::mainMenuBar().menus) {
        HMENU popup = CreatePopupMenu();
        for (const vrel::forms::MenuItem& item : menu.items)
            AppendMenuW(popup, MF_STRING, id++, toWide(item.caption).c_str());
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), toWide(menu.caption).c_str());
    }
    return bar;
}

HWND makeLeastWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = leastProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kLeastClass;
    RegisterClassExW(&windowClass);
    const vrel::forms::Form& form = vrel::forms::mainWindowForm();
    const vrel::forms::Rect outer = form.outer;
    return CreateWindowExW(0, kLeastClass, toWide(form.caption).c_str(), WS_OVERLAPPEDWINDOW,
                           outer.left, outer.top, outer.width, outer.height, nullptr, leastMenu(),
                           GetModuleHandleW(nullptr), nullptr);
}

struct BareKind {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

BareKind bareKind(vrel::forms::ControlKind kind) {
    using vrel::forms::ControlKind;
    switch (kind) {
        case ControlKind::Group:
            return {L"BUTTON", BS_GROUPBOX | WS_VISIBLE, 0};
        case ControlKind::EditableField:
            return {L"EDIT", ES_AUTOHSCROLL | WS_VISIBLE | WS_TABSTOP, WS_EX_CLIENTEDGE};
        case ControlKind::ReadOnlyField:
            return {L"EDIT", ES_AUTOHSCROLL | ES_READONLY | WS_VISIBLE | WS_TABSTOP,
                    WS_EX_CLIENTEDGE};
        case ControlKind::Button:
            return {L"BUTTON", BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0};
        case ControlKind::HiddenButton:
            return {L"BUTTON", BS_PUSHBUTTON, 0};
        case ControlKind::Label:
        case ControlKind::Tile:
            return {L"STATIC", SS_LEFT | WS_VISIBLE, 0};
    }
    return {L"STATIC", 0, 0};
}

// Every control of the main window's form, each in its container, at the form's places.
void addBareControls(HWND window) {
    const vrel::forms::Form& form = vrel::forms::mainWindowForm();
    std::vector<std::pair<std::string_view, HWND>> containers;
    for (const vrel::forms::Control& control : form.controls) {
        HWND parent = window;
        for (const auto& [name, handle] : containers) {
            if (name == control.parent)
                parent = handle;
        }
        const BareKind kind = bareKind(control.kind);
        HWND handle = CreateWindowExW(kind.extendedStyle, kind.className,
                                      toWide(control.text).c_str(), WS_CHILD | kind.style,
                                      control.rect.left, control.rect.top, control.rect.width,
                                      control.rect.height, parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        if (control.kind == vrel::forms::ControlKind::Group)
            containers.emplace_back(control.name, handle);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    const std::string_view kind = __argc == 2 ? __argv[1] : "";
    if (kind == "program")
        return vrel::win32::runProgram(showCommand);
    if (kind != "least" && kind != "bare")
        return 2;
    HWND window = makeLeastWindow();
    if (window == nullptr)
        return 1;
    if (kind == "bare")
        addBareControls(window);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
