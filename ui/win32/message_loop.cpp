/*
 * Every message takes one path: Enter on a focused push button clicks it, messages for a form
 * window go through IsDialogMessageW on their top-level window, and the rest are translated and
 * dispatched; both loops feed each message they get through processMessage.
 */
#include "ui/win32/message_loop.h"

#include "ui/win32/form_window.h"

namespace vrel::win32 {

namespace {

// The control is asked through WM_GETDLGCODE, so both default and ordinary push buttons count.
bool isPushButton(HWND window) {
    return window != nullptr && (SendMessageW(window, WM_GETDLGCODE, 0, 0) &
                                 (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace

void processMessage(MSG& message) {
    // Checked before IsDialogMessageW, which would otherwise send Enter to the default button
    // rather than the focused one.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        HWND focus = GetFocus();
        if (isPushButton(focus)) {
            SendMessageW(focus, BM_CLICK, 0, 0);
            return;
        }
    }
    // A message for a child control is matched against its top-level window.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (FormWindow::isFormWindow(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int runMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) processMessage(message);
    return static_cast<int>(message.wParam);
}

void runModalLoop(HWND window) {
    MSG message{};
    while (IsWindowVisible(window)) {
        // GetMessageW returns 0 for WM_QUIT and -1 on failure; either ends the modal loop.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        processMessage(message);
    }
}

}  // namespace vrel::win32
