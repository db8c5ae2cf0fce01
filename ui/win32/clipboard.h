#pragma once

#include <windows.h>

#include <string>

namespace vrel::win32 {

// Puts text on the clipboard as Unicode text, owned by owner (may be nullptr); an empty text
// only empties it. The clipboard keeps what it had if it cannot be opened.
void setClipboardText(HWND owner, const std::wstring& text);

}  // namespace vrel::win32
