#include <QApplication>

#include "start_up.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return vrel::ui::runProgram(application);
}
