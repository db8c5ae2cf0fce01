/*
 * Maps the Windows start-up show value to a ShowCommand with a switch over two named values,
 * falling back to Normal.
 */
#include "forms/show_command.h"

namespace vrel::forms {

ShowCommand showCommandFromWindows(int showWindow) {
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

}  // namespace vrel::forms
