#pragma once

#include <QDialog>

#include "form.h"

namespace vrel::ui {

// A small window of fixed content that the main window shows modally, drawn from its form: an
// ordinary resizable frame with minimise and maximise boxes, parchment tiles under transparent
// labels, on a surface that scrolls when the window is smaller than they need. Closing it hides
// it; it is shown again, never re-created, and reopens where and as large as it was left.
class StaticForm : public QDialog {
  public:
    explicit StaticForm(const forms::Form& form, QWidget* parent = nullptr);

    // Where the window's controls go, in pixels relative to the client area.
    QWidget& surface() { return *surface_; }

  private:
    QWidget* surface_;
};

// The About window, shown from the "?" menu's "Copyright".
class TForm5 : public StaticForm {
  public:
    explicit TForm5(QWidget* parent = nullptr);
};

// The Help window, shown from the "?" menu's "Aide".
class TForm6 : public StaticForm {
  public:
    explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace vrel::ui
