#include "app_title.h"

#include <QCoreApplication>

namespace vrel::ui {

QString titleFromExecutable(const QString& path) {
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    QString name = path.mid(separator + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
    return titleFromExecutable(QCoreApplication::applicationFilePath());
}

}  // namespace vrel::ui
