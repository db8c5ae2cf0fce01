#pragma once

#include <optional>

#include "forms/failure_carrier.h"
#include "ui/win32/main_window.h"
#include "ui/win32/static_form.h"

namespace vrel::win32 {

// The program's windows, each created once in this order (the main window first, then About and
// Help, hidden) and living until the program ends, with the failure carrier that every handler
// runs through. Its reporter shows an error box over the main window; tests replace it.
// showCommand (WinMain's): the main window is shown so before its tooltips and its fields'
// accessible names (TVrel::finishSetUp) and About and Help are made, so that the user does not
// wait for them; nothing reaches them before the message loop runs. None: every window stays
// hidden.
struct Program {
    explicit Program(std::optional<int> showCommand = std::nullopt);

    forms::FailureCarrier carrier;
    TVrel vrel;
    TForm5 form5;
    TForm6 form6;
};

// Start-up and the event loop until the main window closes: the common controls, the windows, the
// main window shown as showCommand asks (WinMain's). Returns the exit code, 0.
int runProgram(int showCommand);

}  // namespace vrel::win32
