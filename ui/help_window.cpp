/*
 * Constructs the Help form "Form6", captioned "Aide", at its designed outer rectangle.
 */
#include "help_window.h"

namespace vrel::ui {

TForm6::TForm6(QWidget* parent) : StaticForm("Form6", "Aide", kHelpWindowOuter, parent) {}

}  // namespace vrel::ui
