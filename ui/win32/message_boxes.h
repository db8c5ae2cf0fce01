#pragma once

// The program's message boxes, captioned with the application title, modal over the window that
// owns them, the text shown as it is (it may hold what the user typed).

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/failure_carrier.h"
#include "ui/win32/scale.h"

namespace vrel::win32 {

// The title derived once from the executable's file name (forms::titleFromExecutable).
const std::wstring& applicationTitle();

// A help message: the program's own box (program_box.h), with no icon, at the owner's density.
// Returns the id of the button that closed it, IDOK.
int showPlainMessage(HWND owner, Scale scale, std::string_view text);

// A failure: the system's error box, with its error (stop) icon, unless the text would make that
// box larger than the screen; then the program's own box, with the same icon.
void showErrorMessage(HWND owner, Scale scale, const forms::FailureReport& failure);

}  // namespace vrel::win32
