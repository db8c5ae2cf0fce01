#pragma once

#include <memory>

#include "forms/show_command.h"
#include "ui/qt/main_window.h"
#include "ui/qt/static_form.h"

class QApplication;

namespace vrel::qt {

using forms::ShowCommand;

void showAsStarted(QWidget& window, ShowCommand command);

// The program's windows, each created once in this order (the main window first, then About and
// Help, hidden) and living until the program ends. With StaticForm::Content::Later the About and
// Help windows wait for their tiles and labels until buildContent().
struct Program {
    explicit Program(StaticForm::Content staticContent = StaticForm::Content::Now);

    TVrel vrel;
    TForm5 form5;
    TForm6 form6;
};

// Installs Qt's own French translations (Debian's qt6-translations-l10n, from Qt's translations
// path), so that Qt's standard texts, such as a field's context menu, are French as the windows
// are; leaves Qt's English where they are missing. Does it once per application.
void loadQtTranslations(QApplication& application);

// Start-up up to the event loop: the program's style, Qt's French translations, the icon, the
// desktop file's name (the Wayland app id), the windows, the main window shown as command asks
// and sent to the screen, then the About and Help windows' content, all before any input is
// taken.
std::unique_ptr<Program> startProgram(QApplication& application, ShowCommand command);

// Start-up with the window shown normally, as nothing on Linux asks otherwise, then the event
// loop until the main window closes; returns the exit code, 0.
int runProgram(QApplication& application);

}  // namespace vrel::qt
