/*
 * Cuts every paste into a field down to its first line and keeps a field's selection across a trip
 * to the menu bar. Each paste path (paste keys, middle click, the context menu's item) ends in
 * pasteFirstLine, which reads the chosen clipboard and passes it through firstLine. A focus loss
 * to the menu bar records anchor and caret in keptForMenuBar_; the next focus gain clears that
 * record and restores it only when the focus also comes back from the menu bar.
 */
#include "ui/qt/single_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <utility>

namespace vrel::qt {

// Scans UTF-16 units for the first of the four break characters: "ab\r\ncd" stops at index 2 and
// gives "ab"; a text with no break, or an empty one, comes back whole.
QString firstLine(const QString& text) {
    for (qsizetype end = 0; end < text.size(); ++end) {
        const char16_t c = text[end].unicode();
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return text.left(end);
    }
    return text;
}

// Read-only fields take no paste.
void SingleLineEdit::pasteFirstLine(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString pasted = firstLine(QGuiApplication::clipboard()->text(mode));
    // An empty paste with nothing selected would change nothing; with a selection, inserting the
    // empty string removes the selected text.
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    // QKeySequence::Paste matches the platform's paste bindings; the event is accepted so the base
    // class never pastes a text of several lines.
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X11 selection, as in Qt's own line edit.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        pasteFirstLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A middle release pastes only where the platform has a selection clipboard; on a read-only field
// the click is still swallowed.
void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            // Deselecting first makes the paste go in at the caret rather than replace the field's
            // selected text.
            deselect();
            pasteFirstLine(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The menu deletes itself once closed.
void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste item is the one that Qt connected to QLineEdit::paste (by name in Qt 6.4,
    // by member function in later versions).
    for (QAction* action : menu->actions()) {
        // Each action is tried with both forms; only the one wired to paste disconnects and is
        // rewired to pasteFirstLine.
        const bool byName = disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        const bool byMember = disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (byName || byMember)
            connect(action, &QAction::triggered, this, [this] { pasteFirstLine(); });
    }
    menu->popup(event->globalPos());
}

// selectionStart is the lower end, so when the caret sits there the anchor is the other end: a
// selection dragged backwards from 7 to 3 has caret 3 and anchor 7.
void SingleLineEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() == Qt::MenuBarFocusReason) {
        const int caret = cursorPosition();
        int anchor = caret;
        if (hasSelectedText())
            anchor = selectionStart() == caret ? selectionEnd() : selectionStart();
        keptForMenuBar_ = Selection{anchor, caret};
    }
    QLineEdit::focusOutEvent(event);
}

void SingleLineEdit::focusInEvent(QFocusEvent* event) {
    // The base class runs first, so any selection change it makes on focus is overridden by the
    // restore below.
    QLineEdit::focusInEvent(event);
    // The exchange clears the record on every focus gain, so a record never outlives the return it
    // was kept for.
    const std::optional<Selection> kept = std::exchange(keptForMenuBar_, std::nullopt);
    if (!kept || event->reason() != Qt::MenuBarFocusReason)
        return;
    if (kept->anchor == kept->caret) {
        deselect();
        setCursorPosition(kept->caret);
    } else {
        // A negative length selects backwards: anchor 7, caret 3 gives setSelection(7, -4),
        // selecting 3..7 with the caret at 3.
        setSelection(kept->anchor, kept->caret - kept->anchor);
    }
}

}  // namespace vrel::qt
