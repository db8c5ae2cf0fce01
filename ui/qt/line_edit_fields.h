#pragma once

#include <QLineEdit>
#include <string>

#include "calc/runs.h"

namespace vrel::qt {

// The calculation's view of the window: its line edits, named by their object names, with their
// texts in UTF-8. A name that no field has is a fault of the program, thrown as std::out_of_range.
class LineEditFields final : public FieldAccess {
  public:
    // Adds edit under its objectName; the edit must outlive this object's use.
    void add(QLineEdit& edit);

    QLineEdit* find(std::string_view field) const;

    std::string text(std::string_view field) const override;
    void setText(std::string_view field, std::string_view text) override;

  private:
    QLineEdit& at(std::string_view field) const;

    FieldMap<QLineEdit*> edits_;
};

}  // namespace vrel::qt
