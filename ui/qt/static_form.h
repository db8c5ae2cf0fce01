#pragma once

#include <QDialog>

#include "forms/form.h"

namespace vrel::qt {

// A small window of fixed content that the main window shows modally, drawn from its form: an
// ordinary resizable frame with minimise and maximise boxes, parchment tiles under transparent
// labels, on a surface that scrolls when the window is smaller than they need. Closing it hides
// it; it is shown again, never re-created, and reopens where and as large as it was left.
//
// The window itself is made at once; its tiles and labels (the parchment decoded, the labels'
// font resolved) wait for buildContent(), so that start-up can put the main window on the screen
// first. Showing the window builds them in any case.
class StaticForm : public QDialog {
  public:
    explicit StaticForm(const forms::Form& form);

    // Builds the tiles and labels the first time; does nothing afterwards.
    void buildContent();

    // Where the window's controls go, in pixels relative to the client area.
    QWidget& surface() { return *surface_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const forms::Form* form_;  // until the content is built
    QWidget* surface_;
};

// The About window, shown from the "?" menu's "Copyright".
class TForm5 : public StaticForm {
  public:
    TForm5();
};

// The Help window, shown from the "?" menu's "Aide".
class TForm6 : public StaticForm {
  public:
    TForm6();
};

}  // namespace vrel::qt
