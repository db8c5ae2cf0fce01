#pragma once

// The forms are laid out at 96 dots per inch; at another density the program, which tells the
// system it is DPI-aware, scales them as a whole: every rectangle and every font by dpi / 96.

#include <windows.h>

#include "forms/form.h"
#include "ui/win32/owned_handle.h"

namespace vrel::win32 {

inline int width(const RECT& rect) {
    return rect.right - rect.left;
}
inline int height(const RECT& rect) {
    return rect.bottom - rect.top;
}

struct Scale {
    int dpi = 96;

    int operator()(int designPixels) const { return MulDiv(designPixels, dpi, 96); }
    // Both edges scaled, not an edge and a length: rounding each of those apart would open a
    // 1-px gap, or an overlap, between controls that touch at 96 dots per inch.
    RECT rect(const forms::Rect& design) const {
        return {(*this)(design.left), (*this)(design.top), (*this)(design.left + design.width),
                (*this)(design.top + design.height)};
    }
};

// The density of the screen, as the system gives it to a DPI-aware program.
inline Scale screenScale() {
    const int dpi = GetDeviceCaps(WindowDc(nullptr).get(), LOGPIXELSY);
    return {dpi > 0 ? dpi : 96};
}

}  // namespace vrel::win32
