#pragma once

// The forms are laid out at 96 dots per inch; at another density the program, which tells the
// system it is DPI-aware, scales them as a whole: every rectangle and every font by dpi / 96.

#include <windows.h>

#include "forms/form.h"

namespace vrel::win32 {

struct Scale {
    int dpi = 96;

    int operator()(int designPixels) const { return MulDiv(designPixels, dpi, 96); }
    RECT rect(const forms::Rect& design) const {
        const int left = (*this)(design.left);
        const int top = (*this)(design.top);
        return {left, top, left + (*this)(design.width), top + (*this)(design.height)};
    }
};

// The density of the screen, as the system gives it to a DPI-aware program.
inline Scale screenScale() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return {dpi > 0 ? dpi : 96};
}

}  // namespace vrel::win32
