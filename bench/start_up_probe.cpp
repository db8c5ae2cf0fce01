// Opens either the program's windows or the least Qt Widgets window with the same title and menu,
// waits until the window is shown and painted, and exits: timing whole processes of each tells
// what the program adds to start-up.
//   start_up_probe program|least     (e.g. under perf stat -r 20, or hyperfine)

#include <QApplication>
#include <QTest>
#include <cstring>
#include <memory>

#include "least_window.h"
#include "start_up.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 || (std::strcmp(argv[1], "program") != 0 && std::strcmp(argv[1], "least") != 0))
        return 2;
    std::unique_ptr<vrel::ui::Program> program;
    std::unique_ptr<QMainWindow> least;
    QWidget* shown = nullptr;
    if (std::strcmp(argv[1], "program") == 0) {
        program = vrel::ui::startProgram(application, vrel::ui::ShowCommand::Normal);
        shown = &program->vrel;
    } else {
        least = makeLeastWindow();
        least->show();
        shown = least.get();
    }
    return QTest::qWaitForWindowExposed(shown) ? 0 : 1;
}
