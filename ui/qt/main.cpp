/*
 * Creates the Qt application and returns runProgram's result as the exit code.
 */
#include <QApplication>

#include "ui/qt/start_up.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return vrel::qt::runProgram(application);
}
