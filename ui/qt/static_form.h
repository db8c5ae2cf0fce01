#pragma once

#include <QDialog>
#include <span>
#include <string_view>

class QLabel;

namespace vrel::ui {

// A 105 x 105 picture control showing the parchment's top-left corner.
struct TilePlace {
    std::string_view name;
    int left, top;
};

// A text label that sizes itself to its text; its left and top edges stay put.
struct LabelPlace {
    std::string_view name;
    int left, top;
    std::string_view text;
    int pixelHeight;  // character height of its font
};

inline constexpr int kTileSize = 105;
inline constexpr int kTitlePixelHeight = 16;
inline constexpr int kTextPixelHeight = 13;

// A small window of fixed content that the main window shows modally: an ordinary resizable
// frame with minimise and maximise boxes, the forms' font, parchment tiles under transparent
// labels, on a surface that scrolls when the window is smaller than they need. Closing it hides
// it; it is shown again, never re-created, and reopens where and as large as it was left.
class StaticForm : public QDialog {
  public:
    StaticForm(std::string_view name, std::string_view caption, QRect outer,
               QWidget* parent = nullptr);

    // Where the window's controls go, in pixels relative to the client area.
    QWidget& surface() { return *surface_; }

  protected:
    // Puts the tiles, then the labels over them, and lets the surface scroll over what they
    // cover. Labels are listed in the order they are made, which is their order on top.
    void buildContent(std::span<const TilePlace> tiles, std::span<const LabelPlace> labels);
    QLabel& label(std::string_view name) const;

  private:
    QWidget* surface_;
};

}  // namespace vrel::ui
