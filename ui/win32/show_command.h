#pragma once

// How the main window is first shown. Free of <windows.h>, so that the host's unit tests check
// the rule too.

namespace vrel::win32 {

enum class ShowCommand {
    Normal,
    Maximized,
    Minimized,  // without taking the activation from the window that has it
};

// The rule for the show command that Windows hands a program at start (WinMain's nCmdShow,
// STARTUPINFO's wShowWindow): maximised for SW_SHOWMAXIMIZED (3), minimised for
// SW_SHOWMINNOACTIVE (7), normal for any other, SW_SHOWMINIMIZED (2) included.
constexpr ShowCommand showCommandFromWindows(int showWindow) {
    constexpr int kShowMaximized = 3;
    constexpr int kShowMinimizedNoActivate = 7;
    switch (showWindow) {
        case kShowMaximized:
            return ShowCommand::Maximized;
        case kShowMinimizedNoActivate:
            return ShowCommand::Minimized;
        default:
            return ShowCommand::Normal;
    }
}

}  // namespace vrel::win32
