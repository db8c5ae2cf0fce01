#pragma once

#include "static_form.h"

namespace vrel::ui {

inline constexpr QRect kAboutWindowOuter{403, 329, 321, 179};

// The About window, shown from the "?" menu's "Copyright". Its title spans the client width and
// centres its text, however the window is resized.
class TForm5 : public StaticForm {
  public:
    explicit TForm5(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void dockTitle();
};

}  // namespace vrel::ui
