// Saves pictures of the three windows for the docs: the main window at the default inputs after
// "Degat", the Help window and the About window.
//   xvfb-run -s "-screen 0 1024x768x24" window_screenshot docs/

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "start_up.h"

namespace {

bool save(QWidget& window, const QDir& folder, const char* name) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QTest::qWait(200);
    return window.grab().save(folder.filePath(QString::fromLatin1(name)));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const auto program = vrel::ui::startProgram(application, vrel::ui::ShowCommand::Normal);
    program->vrel.findChild<QPushButton*>(QStringLiteral("Button15"))->click();
    const bool saved = save(program->vrel, folder, "main-window.png") &&
                       save(program->form6, folder, "help-window.png") &&
                       save(program->form5, folder, "about-window.png");
    return saved ? 0 : 1;
}
