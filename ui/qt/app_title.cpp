/*
 * Gives the running program's title, derived from its executable path by the forms' title rule.
 */
#include "app_title.h"

#include <QCoreApplication>

#include "application_title.h"
#include "qt_text.h"

namespace vrel::ui {

QString applicationTitle() {
    return toQString(
        forms::titleFromExecutable(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace vrel::ui
