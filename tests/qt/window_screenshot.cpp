// Saves pictures of the three windows for the docs, each with the frame its window manager
// draws: the main window at the default inputs after "Degat", the Help window and the About
// window.
//   xvfb-run -a -s "-screen 0 1024x768x24" sh -c 'openbox & build/tests/qt/window_screenshot docs/'

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "tests/qt/patience.h"
#include "ui/qt/start_up.h"

namespace {

bool save(QWidget& window, const QDir& folder, const char* name) {
    window.show();
    window.raise();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window, vrel::qt::testing::patienceMs()))
        return false;
    // The window manager reports its frame after the window is shown; without one (a bare X
    // server) the picture is the client area alone.
    static_cast<void>(QTest::qWaitFor(
        [&] { return window.frameGeometry() != window.geometry(); },
        vrel::qt::testing::patienceMs()));
    // The window manager paints its frame in a window of its own, which tells the program nothing
    // when it is done: a pause, not a wait for a condition, lets the paint land in the picture.
    QTest::qWait(300);
    const QRect frame = window.frameGeometry();
    const QPixmap picture =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    window.hide();
    return picture.save(folder.filePath(QString::fromLatin1(name)));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const auto program = vrel::qt::startProgram(application);
    program->vrel.findChild<QPushButton*>(QStringLiteral("Button15"))->click();
    const bool saved = save(program->vrel, folder, "main-window.png") &&
                       save(program->form6, folder, "help-window.png") &&
                       save(program->form5, folder, "about-window.png");
    return saved ? 0 : 1;
}
