// Saves a picture of the main window at the default inputs after "Degat", for the docs:
//   xvfb-run -s "-screen 0 1024x768x24" window_screenshot docs/main-window.png

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "start_up.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const auto program = vrel::ui::startProgram(application, vrel::ui::ShowCommand::Normal);
    program->vrel.activateWindow();
    if (!QTest::qWaitForWindowExposed(&program->vrel))
        return 1;
    program->vrel.findChild<QPushButton*>(QStringLiteral("Button15"))->click();
    QTest::qWait(200);
    return program->vrel.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
