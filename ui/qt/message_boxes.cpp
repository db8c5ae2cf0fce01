/*
 * Shows the program's message boxes. Each is a QMessageBox with the application title, plain text
 * and a single OK button. That button is captioned from the forms' texts and serves as both the
 * default and the escape button. Qt's own text label is replaced by a word-wrapped label inside a
 * scroll area, placed in the label's grid cell. On showing, that area is sized to the text,
 * wrapped at half the screen width, and then shortened and moved until the framed box fits the
 * available screen. Ctrl+C (the platform Copy sequence) copies the title, text and button
 * captions. showPlainMessage and showErrorMessage run a box modally.
 */
#include "ui/qt/message_boxes.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

#include "forms/box_copy_text.h"
#include "forms/front_end_texts.h"
#include "ui/qt/application_title.h"
#include "ui/qt/qt_text.h"

namespace vrel::qt {

QString shownFailureText(const forms::FailureReport& failure) {
    return QString::fromStdString(forms::shownText(failure));
}

ProgramMessageBox::ProgramMessageBox(Icon icon, const QString& text, QWidget* parent)
    : ProgramMessageBox(icon, text, text, parent) {}

// text() keeps the failure's raw text, which the clipboard copy uses, while the label shows
// shownText's form of it.
ProgramMessageBox::ProgramMessageBox(Icon icon, const forms::FailureReport& failure,
                                     QWidget* parent)
    : ProgramMessageBox(icon, QString::fromStdString(failure.text), shownFailureText(failure),
                        parent) {}

ProgramMessageBox::ProgramMessageBox(Icon icon, const QString& text, const QString& shownText,
                                     QWidget* parent)
    : QMessageBox(parent) {
    setIcon(icon);
    setWindowTitle(applicationTitle());
    setTextFormat(Qt::PlainText);
    setText(text);
    QPushButton* ok = addButton(QMessageBox::Ok);
    ok->setText(toQString(forms::kOkCaption));
    setDefaultButton(QMessageBox::Ok);
    // Esc, like closing the box, answers OK.
    setEscapeButton(ok);

    // Qt's box grows with its text to any height; the text goes into a scrolling area of our own
    // instead, in the place of Qt's label.
    shownText_ = new QLabel(shownText);
    shownText_->setTextFormat(Qt::PlainText);
    shownText_->setWordWrap(true);
    shownText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The area belongs to the box, and the label belongs to the area once setWidget takes it.
    textArea_ = new QScrollArea(this);
    textArea_->setObjectName(QStringLiteral("MessageText"));
    textArea_->setFrameShape(QFrame::NoFrame);
    // Lines only wrap and never scroll sideways, so only a vertical scroll bar can appear.
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea_->setWidgetResizable(true);
    textArea_->setWidget(shownText_);
    // Neither the viewport nor the label paints a background, so the box's own background shows
    // behind the text.
    textArea_->viewport()->setAutoFillBackground(false);
    shownText_->setAutoFillBackground(false);
    placeTextArea();
}

// Qt's internal label is found by its object name, and its grid cell is taken over. If the label
// or the grid layout is not found, nothing is moved.
void ProgramMessageBox::placeTextArea() {
    auto* qtLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (qtLabel == nullptr || grid == nullptr)
        return;
    const int index = grid->indexOf(qtLabel);
    if (index < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // Qt's label is only hidden and stays in the grid, while the scroll area is added over the
    // same cell.
    qtLabel->hide();
    grid->addWidget(textArea_, row, column, rows, columns);
}

void ProgramMessageBox::showEvent(QShowEvent* event) {
    // The text wraps at half the screen's width: as wide as its longest line up to that.
    const QRect screen = this->screen()->availableGeometry();
    const int wrap = screen.width() / 2;
    // The huge rectangle height never limits the measurement, so the width returned is that of the
    // widest wrapped line.
    const int natural =
        shownText_->fontMetrics()
            .boundingRect(QRect(0, 0, wrap, 1 << 20), Qt::TextWordWrap, shownText_->text())
            .width();
    // For example, a 1920-pixel-wide screen gives wrap 960, and a text measuring 300 gets a width
    // of 301; a longer one is held at 960.
    const int width = std::min(natural + 1, wrap);
    textArea_->setFixedSize(width, shownText_->heightForWidth(width));
    // The base show runs before fitting, which reads the box's resulting height and frame.
    QMessageBox::showEvent(event);
    fitTheScreen();
}

// Shortens the text's area, which then scrolls, until the box with its frame fits the screen,
// and keeps the box on the screen.
void ProgramMessageBox::fitTheScreen() {
    const QRect screen = this->screen()->availableGeometry();
    // This is the frame's title bar and borders, as the difference of outer and client heights.
    int frameHeight = frameGeometry().height() - height();
    if (frameHeight == 0) {
        // Not framed yet (the window manager frames it later): allow for a title bar and borders.
        frameHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                      2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
    }
    const int excess = height() + frameHeight - screen.height();
    if (excess > 0) {
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // For example, a 900-pixel box with a 30-pixel frame on an 880-pixel screen gives an
        // excess of 50. The area loses 50 in height and gains a scroll bar's width, so the bar
        // does not narrow the wrapped text.
        textArea_->setFixedSize(textArea_->width() + scrollBar, textArea_->height() - excess);
        setFixedSize(width() + scrollBar, height() - excess);
    }
    const QRect outer = frameGeometry();
    QPoint place = outer.topLeft();
    // std::max keeps the upper bound from falling below the lower one. With a 2000-wide box on a
    // screen from 0 to 1919, the bound would be -80, so it becomes 0 and the box sits at the left
    // edge.
    place.setX(std::clamp(place.x(), screen.left(),
                          std::max(screen.left(), screen.right() - outer.width() + 1)));
    place.setY(std::clamp(place.y(), screen.top(),
                          std::max(screen.top(), screen.bottom() - outer.height() + 1)));
    if (place != outer.topLeft())
        move(place);
}

QString ProgramMessageBox::clipboardText() const {
    std::vector<std::string> captions;
    for (const QAbstractButton* button : buttons())
        captions.push_back(button->text().remove(u'&').toStdString());
    return QString::fromStdString(
        forms::boxCopyText(windowTitle().toStdString(), text().toStdString(), captions, "\n"));
}

void ProgramMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(clipboardText());
        // Accepting the key keeps QMessageBox from handling it too.
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void showPlainMessage(const QString& text) {
    // The box lives on the stack and exec returns only once it is closed.
    ProgramMessageBox box(QMessageBox::NoIcon, text);
    box.exec();
}

void showErrorMessage(const forms::FailureReport& failure) {
    ProgramMessageBox box(QMessageBox::Critical, failure);
    box.exec();
}

}  // namespace vrel::qt
