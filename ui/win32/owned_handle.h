#pragma once

// Handles of the system's objects that the program creates and must give back: each owned by
// one value, released once as it goes, whatever ends its scope. One template, with the call that
// releases each kind of handle.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace vrel::win32 {

template <typename Handle, auto release>
struct HandleRelease {
    void operator()(Handle handle) const noexcept { release(handle); }
};

template <typename Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleRelease<Handle, release>>;

// A stock object may be handed to DeleteObject too: the system leaves it alone.
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedDc = Owned<HDC, DeleteDC>;  // a memory device context, not one of a window
// A menu attached to a window or to another menu belongs to it: release() it then.
using OwnedMenu = Owned<HMENU, DestroyMenu>;

// A window's device context (the screen's for nullptr) with a font selected into it, to measure
// text in that font; the font is deselected and the context released as it goes.
class MeasuringDc {
  public:
    MeasuringDc(HWND window, HFONT font) : window_(window), dc_(GetDC(window)) {
        if (dc_ != nullptr && font != nullptr)
            previous_ = SelectObject(dc_, font);
    }
    ~MeasuringDc() {
        if (previous_ != nullptr)
            SelectObject(dc_, previous_);
        if (dc_ != nullptr)
            ReleaseDC(window_, dc_);
    }
    MeasuringDc(const MeasuringDc&) = delete;
    MeasuringDc& operator=(const MeasuringDc&) = delete;

    HDC get() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace vrel::win32
