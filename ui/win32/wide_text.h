#pragma once

// The windows' texts are UTF-8 in forms/ and calc/, UTF-16 in the Win32 API.

#include <windows.h>

#include <string>
#include <string_view>

namespace vrel::win32 {

// A malformed sequence becomes U+FFFD, as the system's own conversion makes it.
std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

// The text of a window or control.
std::wstring windowText(HWND window);

}  // namespace vrel::win32
