#include "about_window.h"

namespace vrel::ui {

TForm5::TForm5(QWidget* parent) : StaticForm("Form5", "Copyright", kAboutWindowOuter, parent) {}

}  // namespace vrel::ui
