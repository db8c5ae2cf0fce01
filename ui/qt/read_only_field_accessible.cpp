/*
 * Gives every read-only QLineEdit an accessibility interface whose state says read-only and
 * selectable, and whose text interface passes each query on to the line edit itself.
 * readOnlyFieldInterface is the factory: it answers only for read-only line edits and returns null
 * for anything else, so Qt's own interfaces still serve all other widgets.
 * installReadOnlyFieldAccessibility registers that factory with QAccessible.
 */
#include "ui/qt/read_only_field_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace vrel::qt {

namespace {

// A read-only line edit as assistive technology sees it: text that can be read, selected and
// copied, never edited.
class ReadOnlyFieldAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // The EditableText role keeps the field announced as a text field; state() then takes away
    // only its editability.
    explicit ReadOnlyFieldAccessible(QLineEdit& edit)
        : QAccessibleWidget(&edit, QAccessible::EditableText), edit_(edit) {}

    // Only the text interface is answered here; every other interface type gets the base widget's
    // answer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Starts from the widget's own state (focus, visibility and the like) and overrides just the
    // three editing flags.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = false;
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    // Value carries the field's text; the name, description and other kinds come from the widget
    // as usual.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return edit_.text();
        return QAccessibleWidget::text(kind);
    }

    // A line edit has at most one selection, so only index 0 can report a range; any other index,
    // or no selection, gives the empty range 0..0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && edit_.hasSelectedText()) {
            *start = edit_.selectionStart();
            *end = edit_.selectionEnd();
        }
    }
    int selectionCount() const override { return edit_.hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edit_.deselect();
    }
    // QLineEdit takes a start and a length: start 2, end 5 selects the 3 characters from 2;
    // indices other than 0 are ignored.
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            edit_.setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit_.cursorPosition(); }
    void setCursorPosition(int position) override { edit_.setCursorPosition(position); }
    // Start 1 and end 4 on "12345" give "234".
    QString text(int start, int end) const override { return edit_.text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(edit_.text().size()); }
    // QLineEdit keeps its glyph places to itself; none is better than a wrong one.
    QRect characterRect(int) const override { return {}; }
    // The point arrives in screen coordinates and is mapped into the widget before the edit is
    // asked for the nearest caret position.
    int offsetAtPoint(const QPoint& point) const override {
        return edit_.cursorPositionAt(edit_.mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit_.setCursorPosition(start); }
    // The field has no text attributes, so an empty run at the offset itself is reported.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    QLineEdit& edit_;
};

// The class name is not needed; a null return lets the next factory or Qt's default build the
// interface.
QAccessibleInterface* readOnlyFieldInterface(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit == nullptr || !edit->isReadOnly())
        return nullptr;
    return new ReadOnlyFieldAccessible(*edit);
}

}  // namespace

void installReadOnlyFieldAccessibility() {
    // Factories installed here are asked before Qt's own, which would take every line edit.
    QAccessible::installFactory(readOnlyFieldInterface);
}

}  // namespace vrel::qt
