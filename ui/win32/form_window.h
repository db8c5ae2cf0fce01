#pragma once

// A window drawn from a forms::Form with native controls: the one place where a form's control
// becomes a Win32 control, and the one window procedure that every window of the program and
// every group box inside them goes through.
//
// The controls lie on a surface, a child window as large as they need (or as the client area,
// when that is larger); when the client area is smaller, the window's scroll bars appear and
// move the surface. Each group box is a real container: its controls are its children, placed
// relative to it as the form gives them, and it forwards their notifications here. No exception
// leaves a window procedure: the handlers of clicks and menu commands run through the failure
// carrier, which reports their failures; any other message whose handling throws (painting,
// colours, layout) is answered by the system's default processing, with no box in the middle of
// painting.
//
// form_window.cpp creates the controls and routes the messages; form_window_scrolling.cpp keeps
// the surface in the client area's view; form_window_painting.cpp gives the colours and draws
// the owner-drawn labels and tiles.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "calc/runs.h"
#include "forms/failure_carrier.h"
#include "forms/form.h"
#include "ui/win32/form_fonts.h"
#include "ui/win32/owned_handle.h"
#include "ui/win32/scale.h"

namespace vrel::win32 {

class FormWindow {
  public:
    // Creates the window, hidden, with every control of form at the screen's density. owner: the
    // window this one stays above (nullptr for none); menu: its menu bar, if any.
    FormWindow(const forms::Form& form, forms::FailureCarrier& carrier, HWND owner, OwnedMenu menu);
    virtual ~FormWindow() = default;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // nullptr once the window is destroyed.
    HWND handle() const { return window_.get(); }
    const forms::Form& form() const { return form_; }
    Scale scale() const { return scale_; }
    // The child window that holds the controls; it moves when the window scrolls.
    HWND surface() const { return surface_; }
    forms::FailureCarrier& carrier() { return carrier_; }

    // The control named name; nullptr when the form has none.
    HWND control(std::string_view name) const;
    // The form's control that handle shows; nullptr when it is none of this window's.
    const forms::Control* controlOf(HWND handle) const;

    // Tells button's parent that it was clicked, as the button itself does, without pressing
    // it: the focus and the mouse capture stay where they are.
    static void notifyClicked(HWND button);

    // Whether window is a top-level window of the program's own, which the message loop treats
    // as a dialog for the keyboard.
    static bool isFormWindow(HWND window);

  protected:
    // Gives each edit field and push button the form's name and description for assistive
    // technology. Nothing asks for them before the message loop runs, so a window may do it
    // once it shows.
    void exposeControls();
    // Gives the window's menu bar name for assistive technology, where the system makes an
    // object for the bar; name outlives the window (the forms are static).
    void nameMenuBar(std::string_view name) { menuBarName_ = name; }

    // A push button of the form was clicked, by the user or from code.
    virtual void clicked(const forms::Control& button);
    // A menu item was chosen; id as given to the menu.
    virtual void command(UINT id);
    // The user asked to close the window (close box, Alt+F4, WM_CLOSE).
    virtual void closeRequested() = 0;
    // Destroys the window now, with the windows it owns; handle() is nullptr after.
    void destroy() { window_.destroy(); }
    // The window is being destroyed.
    virtual void destroying() {}

  private:
    struct Placed {
        const forms::Control* control = nullptr;
        HWND handle = nullptr;
        RECT rect{};  // in its container's client area
    };

    using DefaultProcedure = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

    // noexcept: an exception that got so far ends the program rather than unwind the system's
    // frames.
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) noexcept;
    static LRESULT CALLBACK containerProcedure(HWND window, UINT message, WPARAM w, LPARAM l,
                                               UINT_PTR, DWORD_PTR self) noexcept;
    // The answer to a message: route's, or the default processing's when route leaves it or
    // throws.
    LRESULT answer(HWND window, UINT message, WPARAM w, LPARAM l,
                   DefaultProcedure byDefault) noexcept;

    // Handles what this window handles itself; false: the default processing applies.
    bool route(HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result);
    bool routeTopLevel(UINT message, WPARAM w, LPARAM l, LRESULT& result);

    // Creates the form's control at index, whose container is made already.
    void create(std::size_t index);
    void place(Placed& placed);
    void densityChanged(int dpi, const RECT& suggested);
    void activated(bool active);
    void showFromTheStart(HWND field);
    const Placed* placedOf(HWND handle) const;

    // The scroll view.
    SIZE extent() const;
    void layout();
    void placeSurface();
    void setScrollRanges();
    void scroll(int bar, int request);
    void scrollTo(int bar, int position);
    void wheelTurned(int delta);
    void scrollIntoView(HWND control);

    // Painting.
    LRESULT colours(HDC dc, const Placed& placed, bool& handled) const;
    void draw(const DRAWITEMSTRUCT& item) const;
    void drawParchment(HDC dc, POINT origin) const;
    // What draws a label's characters that its own font lacks: the form's font, as high.
    HFONT standInFont(const forms::Control& label) const;
    // The size of a label's text as it is drawn.
    SIZE labelSize(HWND label, const forms::Control& control, const std::wstring& text) const;

    const forms::Form& form_;
    forms::FailureCarrier& carrier_;
    Scale scale_;
    mutable FormFonts fonts_;  // a cache: each font made on first use
    HWND surface_ = nullptr;
    OwnedBitmap parchment_;
    // In the form's order, whatever the order they are created in; a control's id is kFirstId +
    // its index.
    std::vector<Placed> placed_;
    FieldMap<std::size_t> byName_;
    HWND lastFocus_ = nullptr;
    std::string_view menuBarName_;  // empty: the menu bar, if any, as the system names it
    bool layingOut_ = false;
    // The wheel's turn not yet scrolled: a touchpad turns it by a fraction of a notch at a time.
    int wheelRemainder_ = 0;
    // Declared last, so destroyed first: the window's last messages still find every other member.
    OwnedWindow window_;
};

}  // namespace vrel::win32
