#pragma once

#include <memory>

#include "ui/qt/main_window.h"
#include "ui/qt/static_form.h"

class QApplication;

namespace vrel::qt {

// The program's windows, each created once in this order (the main window first, then About and
// Help, hidden) and living until the program ends. The About and Help windows wait for their
// tiles and labels until buildContent().
struct Program {
    Program();

    TVrel vrel;
    TForm5 form5;
    TForm6 form6;
};

// Start-up up to the event loop: the program's style, Qt's French translations, the icon, the
// desktop file's name (the Wayland app id), the windows, the main window shown normally (nothing
// on Linux asks otherwise) and sent to the screen, then the About and Help windows' content, all
// before any input is taken.
std::unique_ptr<Program> startProgram(QApplication& application);

// Start-up, then the event loop until the main window closes; returns the exit code, 0.
int runProgram(QApplication& application);

}  // namespace vrel::qt
