#pragma once

namespace vrel::qt {

// Makes every read-only QLineEdit read-only for assistive technology too: Qt 6.4 reports such a
// line edit as editable, so a screen reader offers to type into headings and results. The field
// keeps its name, description, text and selection. Safe to call more than once.
void installReadOnlyFieldAccessibility();

}  // namespace vrel::qt
