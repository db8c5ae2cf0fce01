#include "ui/win32/start_up.h"

#include <commctrl.h>

#include "ui/win32/message_boxes.h"
#include "ui/win32/message_loop.h"

namespace vrel::win32 {

namespace {

// The owner of About and Help: the main window, shown first if the program shows it, and then
// finished.
HWND shownOwner(TVrel& main, std::optional<int> showCommand) {
    if (showCommand)
        main.showAsStarted(*showCommand);
    main.finishSetUp();
    return main.handle();
}

}  // namespace

Program::Program(std::optional<int> showCommand)
    : carrier([this](const forms::FailureReport& failure) {
          showErrorMessage(vrel.handle(), vrel.scale(), failure);
      }),
      vrel(carrier),
      form5(carrier, shownOwner(vrel, showCommand)),
      form6(carrier, vrel.handle()) {
    vrel.setModalWindows(form6, form5);
}

// The arithmetic is exact in integers (calc/), so no floating-point environment is set up: the
// x87 control word with its traps unmasked would only make the system's own floating-point code
// fault.
int runProgram(int showCommand) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    applicationTitle();
    Program program(showCommand);
    return runMessageLoop();
}

void reportStartUpFailure(const std::exception_ptr& failure) noexcept {
    try {
        showErrorMessage(nullptr, screenScale(), forms::reportOf(failure));
    } catch (...) {
        // No memory left to give the text: the system's error box, empty, still says that the
        // program did not start.
        MessageBoxW(nullptr, L"", nullptr, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    }
}

}  // namespace vrel::win32
