#pragma once

// The program's own message box, for what the system's box does not do: it is half as wide as the
// work area of its owner's screen and centred on it, and never larger than that area: a text too
// long for it scrolls inside it. One "OK" button, which Enter, Escape, Space and a click press;
// Ctrl+C copies the box in the layout of forms::boxCopyText, as the system's boxes do on Windows.
//
// The text is a read-only multi-line edit control without a border rather than a static: the
// control scrolls with its bar, the wheel and the keyboard, and lets a screen reader read the
// text, and it draws in the box's colours as a static would. The box breaks the lines itself
// (see program_box.cpp).

#include <windows.h>

#include <string>

#include "ui/win32/owned_handle.h"
#include "ui/win32/scale.h"

namespace vrel::win32 {

enum class BoxIcon { None, Error };

struct BoxContent {
    std::wstring caption;
    std::wstring shownText;
    std::wstring copiedText;  // the text that Ctrl+C copies between the caption and the button
    BoxIcon icon = BoxIcon::None;
};

// The ids of the box's controls; the button is IDOK.
inline constexpr int kBoxTextId = 100;
inline constexpr int kBoxIconId = 101;

// Shows content in a box owned by owner, which is disabled while the box is open and active
// again after it (nullptr, or a window that has gone: a box of its own); in the system's message
// font at scale's density. Returns when the box is closed, with the id of the button pressed:
// IDOK, for Escape and the close box too.
int showProgramBox(HWND owner, Scale scale, const BoxContent& content);

// The work area of the screen that window lies on (of the main screen for nullptr).
RECT workAreaOf(HWND window);

}  // namespace vrel::win32
