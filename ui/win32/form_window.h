#pragma once

// A window drawn from a forms::Form with native controls: the one place where a form's control
// becomes a Win32 control, and the one window procedure that every window of the program and
// every group box inside them goes through.
//
// The controls lie on a surface, a child window as large as they need (or as the client area,
// when that is larger); when the client area is smaller, the window's scroll bars appear and
// move the surface. Each group box is a real container: its controls are its children, placed
// relative to it as the form gives them, and it forwards their notifications here. Every message
// is handled through the failure carrier, so that no exception reaches the system's frames.
//
// form_window.cpp creates the controls and routes the messages; form_window_scrolling.cpp keeps
// the surface in the client area's view; form_window_painting.cpp gives the colours and draws
// the owner-drawn labels and tiles.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/failure_carrier.h"
#include "forms/form.h"
#include "ui/win32/form_fonts.h"
#include "calc/runs.h"
#include "ui/win32/scale.h"

namespace vrel::win32 {

class FormWindow {
  public:
    // Creates the window, hidden, with every control of form at the screen's density. owner: the
    // window this one stays above (nullptr for none); menu: its menu bar (nullptr for none),
    // which the window then owns.
    FormWindow(const forms::Form& form, forms::FailureCarrier& carrier, HWND owner, HMENU menu);
    virtual ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // nullptr once the window is destroyed.
    HWND handle() const { return window_; }
    const forms::Form& form() const { return form_; }
    Scale scale() const { return scale_; }
    // The child window that holds the controls; it moves when the window scrolls.
    HWND surface() const { return surface_; }
    forms::FailureCarrier& carrier() { return carrier_; }

    // The control named name; nullptr when the form has none.
    HWND control(std::string_view name) const;
    // The form's control that handle shows; nullptr when it is none of this window's.
    const forms::Control* controlOf(HWND handle) const;
    // Where the control named name lies in its container's client area, in pixels; labels as
    // large as their texts. Throws std::out_of_range when the form has none.
    RECT placeOf(std::string_view name) const;

    // Whether window is a top-level window of the program's own, which the message loop treats
    // as a dialog for the keyboard.
    static bool isFormWindow(HWND window);

  protected:
    // A push button of the form was clicked, by the user or from code.
    virtual void clicked(const forms::Control& button);
    // A menu item was chosen; id as given to the menu.
    virtual void command(UINT id);
    // The user asked to close the window (close box, Alt+F4, WM_CLOSE).
    virtual void closeRequested() = 0;
    // The window is being destroyed.
    virtual void destroying() {}

  private:
    struct Placed {
        const forms::Control* control;
        HWND handle;
        RECT rect;  // in its container's client area
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK containerProcedure(HWND window, UINT message, WPARAM w, LPARAM l,
                                               UINT_PTR, DWORD_PTR self);

    // Handles what this window handles itself; false: the default processing applies.
    bool route(HWND window, UINT message, WPARAM w, LPARAM l, LRESULT& result);
    bool routeTopLevel(UINT message, WPARAM w, LPARAM l, LRESULT& result);

    void create(const forms::Control& control);
    void place(Placed& placed);
    void densityChanged(int dpi, const RECT& suggested);
    void stack();
    void activated(bool active);
    const Placed* placedOf(HWND handle) const;

    // The scroll view.
    SIZE extent() const;
    void layout();
    void placeSurface();
    void scroll(int bar, int request);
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
    HWND window_ = nullptr;
    HWND surface_ = nullptr;
    HBITMAP parchment_ = nullptr;
    std::vector<Placed> placed_;  // in the form's order; a control's id is kFirstId + its index
    FieldMap<std::size_t> byName_;
    HWND lastFocus_ = nullptr;
    bool layingOut_ = false;
};

}  // namespace vrel::win32
