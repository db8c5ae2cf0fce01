#pragma once

#include "static_form.h"

namespace vrel::ui {

inline constexpr QRect kAboutWindowOuter{403, 329, 321, 179};

// The About window, shown from the "?" menu's "Copyright".
class TForm5 : public StaticForm {
  public:
    explicit TForm5(QWidget* parent = nullptr);
};

}  // namespace vrel::ui
