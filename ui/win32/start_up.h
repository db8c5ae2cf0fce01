#pragma once

#include <exception>
#include <optional>

#include "forms/failure_carrier.h"
#include "ui/win32/main_window.h"
#include "ui/win32/static_form.h"

namespace vrel::win32 {

// The program's windows, each created once in this order (the main window first, then About and
// Help, hidden) and living until the program ends, with the failure carrier that every handler
// runs through. Its reporter shows an error box over the main window; tests replace it.
// showCommand (WinMain's): the main window is shown so before its tooltips and its controls'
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
// main window shown as showCommand asks (WinMain's). Returns the exit code, 0. Throws what made
// start-up fail; the windows made until then are gone.
int runProgram(int showCommand);

// The exit code of a program whose start-up failed.
inline constexpr int kStartUpFailedExitCode = 1;

// Tells the user why start-up failed, in the program's error box, owned by no window; returns
// once the box is closed. failure must hold an exception.
void reportStartUpFailure(const std::exception_ptr& failure) noexcept;

}  // namespace vrel::win32
