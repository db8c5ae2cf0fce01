#pragma once

#include <QWidget>

#include "forms/form.h"
#include "ui/qt/line_edit_fields.h"

namespace vrel::qt {

// Creates the controls of form on surface, in the form's order, each with its name, place,
// text, font, colour, tooltip, accessible name and description (read-only fields read-only for
// assistive technology too); sets the Tab order of form's Tab stops; makes surface as large
// as the area its controls cover, and keeps docked labels spanning its width. Adds every field
// to fields when it is given.
void renderForm(const forms::Form& form, QWidget& surface, LineEditFields* fields);

}  // namespace vrel::qt
