#pragma once

#include <QMessageBox>

#include "forms/failure_carrier.h"

class QLabel;
class QScrollArea;

namespace vrel::qt {

// A message box of the program: the application title as caption, the text shown as plain text
// (it may hold what the user typed), one "OK" button that Return, Enter and Escape press. Ctrl+C
// copies the box to the clipboard in the layout users know from the system's own boxes, with all
// of its text. The text wraps at half the width of the screen the box opens on, and the box is
// never larger than that screen: a text too long for it scrolls inside the box.
class ProgramMessageBox : public QMessageBox {
  public:
    ProgramMessageBox(Icon icon, const QString& text, QWidget* parent = nullptr);
    // A failure's box: its text, shown as shownFailureText shows it.
    ProgramMessageBox(Icon icon, const forms::FailureReport& failure, QWidget* parent = nullptr);

    // Where the text is shown, inside the box.
    QScrollArea& textArea() const { return *textArea_; }

    // The caption, the text and the buttons, each followed by a line of dashes, with one more line
    // of dashes at the top.
    QString clipboardText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    ProgramMessageBox(Icon icon, const QString& text, const QString& shownText, QWidget* parent);
    void placeTextArea();
    void fitTheScreen();

    QLabel* shownText_;
    QScrollArea* textArea_;
};

// A failure's text as a box shows it (forms::shownText): what the user typed, where it holds a
// right-to-left character or a directional control, isolated (first-strong isolate to pop
// directional isolate) from the French around it, so that it keeps its own order without turning
// the French sentence around; the text exactly as it is otherwise. The clipboard gets the text
// itself.
QString shownFailureText(const forms::FailureReport& failure);

// Shows text modally in a box with no icon, centred on the screen; returns when it is closed.
void showPlainMessage(const QString& text);

// Shows a failure modally in a box with the error (stop) icon; returns when it is closed.
void showErrorMessage(const forms::FailureReport& failure);

}  // namespace vrel::qt
