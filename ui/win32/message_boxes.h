#pragma once

// The program's message boxes: the system's own, captioned with the application title, modal
// over the window that owns them, the text shown as it is (it may hold what the user typed).

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/failure_carrier.h"

namespace vrel::win32 {

// The title derived once from the executable's file name (forms::titleFromExecutable).
const std::wstring& applicationTitle();

// A box with no icon and one "OK" button, which Enter and Escape press; returns when it is
// closed.
void showPlainMessage(HWND owner, std::string_view text);

// The same with the error (stop) icon, showing the failure's text.
void showErrorMessage(HWND owner, const forms::FailureReport& failure);

}  // namespace vrel::win32
