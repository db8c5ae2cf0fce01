#pragma once

// What assistive technology reads of a form's field. The system's own object for an edit control
// names it after the label before it, and the form's fields have none: their headings are
// read-only fields themselves. So each field answers WM_GETOBJECT with the system's object
// wrapped in one that gives the form's name and description, and says read-only for a read-only
// field; everything else (value, role, place, selection) stays the system's.
//
// oleacc is loaded on the first request, from the system folder only: a program that no screen
// reader asks about never loads it.

#include <windows.h>

#include "forms/form.h"

namespace vrel::win32 {

// field: an edit control showing control, which outlives it (the forms are static).
void exposeToAssistiveTechnology(HWND field, const forms::Control& control);

}  // namespace vrel::win32
