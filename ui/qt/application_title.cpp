/*
 * Derives the title of the message boxes from the running executable's path, converted to a Qt
 * string.
 */
#include "ui/qt/application_title.h"

#include <QCoreApplication>

#include "forms/application_title.h"
#include "ui/qt/qt_text.h"

namespace vrel::qt {

QString applicationTitle() {
    return toQString(
        forms::titleFromExecutable(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace vrel::qt
