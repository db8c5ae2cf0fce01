#pragma once

#include "static_form.h"

namespace vrel::ui {

inline constexpr QRect kHelpWindowOuter{403, 284, 321, 243};

// The Help window, shown from the "?" menu's "Aide".
class TForm6 : public StaticForm {
  public:
    explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace vrel::ui
