#pragma once

// The program's message loop, one message at a time, shared by the main loop, the modal windows'
// loops and the tests.

#include <windows.h>

namespace vrel::win32 {

// Handles one message as the program does: Enter (and the keypad's Enter) presses the focused
// push button; in the program's windows the keyboard moves between controls as in a dialog (Tab
// and Shift+Tab, selecting a field's text as it enters it; Space presses a button); the rest
// goes to its window.
void processMessage(MSG& message);

// Runs the loop until WM_QUIT; returns its exit code.
int runMessageLoop();

// Runs the loop while window is visible: a modal window's loop. A WM_QUIT that comes meanwhile
// ends it and is posted again for the loop outside.
void runModalLoop(HWND window);

}  // namespace vrel::win32
