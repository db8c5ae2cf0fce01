#pragma once

// Drives the program's windows from a test as the user would, with real messages: posted key
// and mouse messages that go through the program's own message loop (processMessage, so that the
// dialog manager sees them), mouse moves of the real cursor, and the program's modal windows and
// boxes handed over while their own loops run, then closed.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vrel::win32::testing {

// How long a wait for something that must happen may last: half a minute, as in the other
// suites, unless VREL_TEST_PATIENCE_MS changes it (a loaded machine, wine starting slowly). Every
// wait of the suite ends as soon as its condition holds; the patience only bounds a failing one.
DWORD patienceMs();

// Handles every message waiting, through the program's loop; a WM_QUIT among them (a main
// window destroyed by a test) is dropped. Returns whether there was one, and its exit code.
struct Quit {
    bool posted = false;
    int code = 0;
};
Quit processPending();

// Processes messages until done() holds or the patience has gone; returns done().
bool processUntil(const std::function<bool()>& done);

// A key pressed and released on the window that has the focus, posted as the keyboard would
// send them, then processed.
void pressKey(WORD key);

// Sets whether Shift, or Ctrl, is held, as GetKeyState sees it on this thread.
void holdShift(bool held);
void holdControl(bool held);

// A left click at a point of window's client area (its centre by default), posted, then
// processed.
void click(HWND window);
void click(HWND window, POINT at);

// Moves the real mouse cursor onto the centre of window.
void moveMouseOnto(HWND window);

// A window's text.
std::wstring textOf(HWND window);
std::string utf8TextOf(HWND window);

// Its rectangle relative to the client area of its parent (of the screen for a top-level window).
RECT placeInParent(HWND window);

// What a message box shows.
struct MessageBoxContent {
    std::wstring caption;
    std::wstring text;
    bool textShownAsIs = false;  // "&" shown as itself, not as an access key's mark
    bool hasIcon = false;
    std::wstring iconKind;  // "error" for the system's error icon, else empty
    std::vector<std::wstring> buttons;
};
MessageBoxContent readMessageBox(HWND box);

// Whether window is a message box (the system's dialog class).
bool isMessageBox(HWND window);

// Calls open, which must show a modal window owned by owner (a message box, or one of the
// program's windows) and return when it closes. While it is open, calls inspect on it, then
// closes it: a message box by closingKey (Escape unless told) pressed where its focus is, another
// window by its close box. Returns false if no such window came within the patience (one that
// comes later is inspected and closed all the same).
bool whileModal(HWND owner, const std::function<void()>& open,
                const std::function<void(HWND modal)>& inspect, WORD closingKey = VK_ESCAPE);

// The clipboard's text; empty when it holds none.
std::wstring clipboardText();
// Puts text on the clipboard, or empties it for an empty text.
void setClipboardText(const std::wstring& text);

}  // namespace vrel::win32::testing
