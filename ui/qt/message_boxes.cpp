#include "message_boxes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "app_title.h"

namespace vrel::ui {

ProgramMessageBox::ProgramMessageBox(Icon icon, const QString& text, QWidget* parent)
    : QMessageBox(parent) {
    setIcon(icon);
    setWindowTitle(applicationTitle());
    setTextFormat(Qt::PlainText);
    setText(text);
    QPushButton* ok = addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(ok);
}

QString ProgramMessageBox::clipboardText() const {
    const QString dashes = QStringLiteral("---------------------------\n");
    QString buttonLine;
    for (const QAbstractButton* button : buttons())
        buttonLine += button->text().remove(u'&') + QStringLiteral("   ");
    return dashes + windowTitle() + u'\n' + dashes + text() + u'\n' + dashes + buttonLine + u'\n' +
           dashes;
}

void ProgramMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(clipboardText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void showPlainMessage(const QString& text) {
    ProgramMessageBox box(QMessageBox::NoIcon, text);
    box.exec();
}

void showErrorMessage(const QString& text) {
    ProgramMessageBox box(QMessageBox::Critical, text);
    box.exec();
}

}  // namespace vrel::ui
