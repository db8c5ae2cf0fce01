#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <optional>

namespace vrel::qt {

// The text up to its first line break (CR, LF, or Unicode's line and paragraph separators): what a
// single-line field keeps of a pasted text.
QString firstLine(const QString& text);

// A field of the forms: a line edit that behaves as a native single-line edit control does.
// - Pasting (Ctrl+V, Shift+Insert, the context menu, a middle click) inserts the clipboard's text
//   up to its first line break; typing is never altered.
// - Going to the menu bar and back (Alt, F10, Escape) keeps the selection and the caret as they
//   were; Qt's own line edit drops the selection when the menu bar takes the focus.
class SingleLineEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    void pasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    struct Selection {
        int anchor;
        int caret;
    };
    std::optional<Selection> keptForMenuBar_;
};

}  // namespace vrel::qt
