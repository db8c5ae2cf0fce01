#pragma once

// How the main window is first shown.

namespace vrel::forms {

enum class ShowCommand {
    Normal,
    Maximized,
    Minimized,  // without taking the activation from the window that has it
};

// The rule for the show command that Windows hands a program at start (WinMain's nCmdShow,
// STARTUPINFO's wShowWindow): maximised for SW_SHOWMAXIMIZED (3), minimised for
// SW_SHOWMINNOACTIVE (7), normal for any other, SW_SHOWMINIMIZED (2) included.
ShowCommand showCommandFromWindows(int showWindow);

}  // namespace vrel::forms
