#pragma once

// Handles of the system's objects that the program creates or borrows and must give back: each
// owned by one value, given back once as it goes, whatever ends its scope. One template for the
// handles that a single call releases; one small class for each handle that must be given back
// with what it was taken from (a window's device context, an object selected into a context, a
// context's saved state) or that the system may give back first (a top-level window). They
// compose: MeasuringDc is a window's context and a selected font.

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <stdexcept>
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

// A top-level window, destroyed as its owner goes unless it has gone already: the system destroys
// it too, with the window that owns it, and the default processing of WM_CLOSE. Whatever destroys
// it, the owner lets it go on WM_NCDESTROY, the last message that a window gets, and so never
// destroys a handle that may name another window by then; until that message it keeps the
// handle, so that the window's own procedure still knows the window through WM_DESTROY. It hears
// of that message through a subclass of the window that holds its address: it is neither copied
// nor moved.
class OwnedWindow {
  public:
    OwnedWindow() noexcept = default;
    ~OwnedWindow() { destroy(); }
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;

    // nullptr when it holds none.
    HWND get() const noexcept { return window_; }

    // Destroys the window held, if any, and takes window over (nullptr: none). Throws
    // std::runtime_error, having destroyed window, if its destruction cannot be watched.
    void adopt(HWND window) {
        destroy();
        if (window == nullptr)
            return;
        if (!SetWindowSubclass(window, watch, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
            DestroyWindow(window);
            throw std::runtime_error("a window could not be watched");
        }
        window_ = window;
    }

    // Destroys the window now, if it is still there; holds none after.
    void destroy() noexcept {
        if (window_ != nullptr)
            DestroyWindow(window_);  // its WM_NCDESTROY lets it go
        window_ = nullptr;
    }

  private:
    static constexpr UINT_PTR kSubclassId = 0x0D0E;

    static LRESULT CALLBACK watch(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                  DWORD_PTR owner) noexcept {
        if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, watch, kSubclassId);
            reinterpret_cast<OwnedWindow*>(owner)->window_ = nullptr;
        }
        return DefSubclassProc(window, message, w, l);
    }

    HWND window_ = nullptr;
};

// A window's device context (the screen's for nullptr), released as it goes.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_ != nullptr)
            ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
};

// A font, bitmap, brush or pen selected into a device context, the object it replaced selected
// again as it goes, so that the context never holds it past its scope; the context must outlive
// it. Nothing is selected for a null context or object.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc),
          previous_(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr) {}
    ~SelectedObject() {
        if (previous_ != nullptr)
            SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A device context's state (its selected objects, colours, alignment, clipping) saved, and
// restored as it goes.
class SavedDcState {
  public:
    explicit SavedDcState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedDcState() {
        if (saved_ != 0)
            RestoreDC(dc_, saved_);
    }
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;

  private:
    HDC dc_;
    int saved_;
};

// A window's device context (the screen's for nullptr) with a font selected into it, to measure
// text in that font.
class MeasuringDc {
  public:
    MeasuringDc(HWND window, HFONT font) : dc_(window), font_(dc_.get(), font) {}

    HDC get() const { return dc_.get(); }

  private:
    WindowDc dc_;
    SelectedObject font_;  // declared after dc_: deselected before the context is released
};

}  // namespace vrel::win32
