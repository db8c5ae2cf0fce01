#include "ui/qt/line_edit_fields.h"

#include <stdexcept>

#include "ui/qt/qt_text.h"

namespace vrel::qt {

void LineEditFields::add(QLineEdit& edit) {
    const auto [place, added] = edits_.emplace(edit.objectName().toStdString(), &edit);
    if (!added)
        throw std::logic_error("two fields named " + place->first);
}

QLineEdit* LineEditFields::find(std::string_view field) const {
    const auto found = edits_.find(field);
    return found == edits_.end() ? nullptr : found->second;
}

QLineEdit& LineEditFields::at(std::string_view field) const {
    QLineEdit* edit = find(field);
    if (edit == nullptr)
        throw std::out_of_range("no field named " + std::string(field));
    return *edit;
}

std::string LineEditFields::text(std::string_view field) const {
    return at(field).text().toStdString();
}

void LineEditFields::setText(std::string_view field, std::string_view text) {
    // The text shows from its first character, as in a native edit control; Qt leaves the caret
    // at the end, so a long result would show only its last digits.
    QLineEdit& edit = at(field);
    edit.setText(toQString(text));
    edit.setCursorPosition(0);
}

}  // namespace vrel::qt
