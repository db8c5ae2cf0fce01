// Starts either the program's windows or the least Qt Widgets window with the same title and
// menu, in the same executable so that loading costs the same, and runs the event loop until it
// is killed: start_up_bench times each from exec to its window being mapped.
//   start_up_probe program|least

#include <QApplication>
#include <cstring>
#include <memory>

#include "least_window.h"
#include "start_up.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 || (std::strcmp(argv[1], "program") != 0 && std::strcmp(argv[1], "least") != 0))
        return 2;
    if (std::strcmp(argv[1], "program") == 0)
        return vrel::ui::runProgram(application);
    const std::unique_ptr<QMainWindow> least = makeLeastWindow();
    least->show();
    return QApplication::exec();
}
