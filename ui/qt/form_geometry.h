#pragma once

#include <QRect>

#include "forms/form.h"

class QWidget;

namespace vrel::qt {

constexpr QRect toQRect(const forms::Rect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}
constexpr QPoint toQPoint(const forms::Point& point) {
    return {point.x, point.y};
}

// Places a top-level window by its outer rectangle, frame included, as the forms were designed:
// the frame's top-left corner at outer.topLeft() and, once the window system has framed the
// window on its first showing, the frame's size outer.size(). Where there is no frame (no window
// manager, offscreen) the client area gets the whole outer size.
void placeByOuterRect(QWidget& window, QRect outer);

}  // namespace vrel::qt
