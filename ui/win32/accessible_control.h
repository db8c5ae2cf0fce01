#pragma once

// What assistive technology reads of a form's field or button. The system's own object for an
// edit control names it after the label before it, and the form's fields have none: their
// headings are read-only fields themselves; a button's is its caption, and two of the form's
// buttons show the same one. So each answers WM_GETOBJECT with the system's object wrapped in
// one that gives the form's name and description, and says read-only for a read-only field;
// everything else (value, role, place, selection, default action) stays the system's.
//
// oleacc is loaded on the first request, from the system folder only: a program that no screen
// reader asks about never loads it.

#include <windows.h>

#include <string_view>

#include "forms/form.h"

namespace vrel::win32 {

// control: an edit control or push button showing shown, which outlives it (the forms are
// static).
void exposeToAssistiveTechnology(HWND control, const forms::Control& shown);

// The answer to WM_GETOBJECT for window's menu bar (OBJID_MENU): the system's object for it,
// named name; 0 where the system makes none (wine makes none), which leaves the answer to the
// default processing.
LRESULT menuBarObject(HWND window, std::string_view name, WPARAM flags) noexcept;

}  // namespace vrel::win32
