#pragma once

#include <QDialog>
#include <string_view>

namespace vrel::ui {

// A small window of fixed content that the main window shows modally: an ordinary resizable
// frame with minimise and maximise boxes, the forms' font, its controls on a surface that scrolls
// when the window is smaller than they need. Closing it hides it; it is shown again, never
// re-created, and reopens where and as large as it was left.
class StaticForm : public QDialog {
  public:
    StaticForm(std::string_view name, std::string_view caption, QRect outer,
               QWidget* parent = nullptr);

    // Where the window's controls go, in pixels relative to the client area.
    QWidget& surface() { return *surface_; }

  private:
    QWidget* surface_;
};

}  // namespace vrel::ui
