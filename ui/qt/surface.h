#pragma once

#include <QWidget>
#include <vector>

#include "line_edit_fields.h"

namespace vrel::ui {

// Builds the main window's working surface on canvas from the placement tables and the spell
// table: every group, field, button and label with its name, place, text, font and colour; sets
// the Tab order and makes canvas as large as the area its controls cover. Adds every field to
// fields.
void buildSurface(QWidget& canvas, LineEditFields& fields);

// The surface's Tab order: the groups and buttons in window order, each group's controls in its
// own order. Throws std::out_of_range when a control of the tables is missing from canvas.
std::vector<QWidget*> tabChain(const QWidget& canvas);

}  // namespace vrel::ui
