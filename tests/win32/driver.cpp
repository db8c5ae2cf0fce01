/*
 * Drives the program's windows from tests by posting key and mouse messages and pumping them
 * through processMessage, waiting with a bounded patience, and reading window text, message boxes
 * and the clipboard. whileModal and onWatchTimer share the file-scope watch pointer. whileModal
 * points it at a local record and starts a thread timer, then calls open. The modal loop inside
 * open dispatches that timer, whose callback finds the owned modal window, inspects it once and
 * posts its closing. The pointer is cleared as soon as open returns, because it refers to
 * whileModal's local.
 */
#include "tests/win32/driver.h"

#include <cstdlib>
#include <vector>

#include "ui/win32/clipboard.h"
#include "ui/win32/form_window.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32::testing {

namespace {

// Bits 0-15 hold a repeat count of 1 and bits 16-23 the scan code; a release also sets bit 30 (key
// was down) and bit 31 (transition), as WM_KEYUP carries them.
LPARAM keyData(WORD key, bool release) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    LPARAM data = 1 | static_cast<LPARAM>(scan << 16);
    if (release)
        data |= static_cast<LPARAM>(0xC0000000u);
    return data;
}

// Starts from the thread's current table so that other keys keep their state. Both the generic and
// the left-hand entry are set, since GetKeyState may be asked for either; no real key event is
// made.
void holdKey(int key, int leftKey, bool held) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE state = held ? 0x80 : 0;
    keys[key] = state;
    keys[leftKey] = state;
    SetKeyboardState(keys);
}

LPARAM pointData(POINT at) {
    return MAKELPARAM(at.x, at.y);
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct ModalWatch {
    HWND owner = nullptr;
    const std::function<void(HWND)>* inspect = nullptr;
    WORD closingKey = VK_ESCAPE;
    DWORD started = 0;
    bool seen = false;
    bool late = false;
    UINT_PTR timer = 0;
};
ModalWatch* watch = nullptr;

struct ModalSearch {
    HWND owner;
    HWND found;
};

// Returning FALSE stops the enumeration, so the first visible, enabled message box or form window
// owned by owner is taken.
BOOL CALLBACK modalCandidate(HWND window, LPARAM data) {
    auto& wanted = *reinterpret_cast<ModalSearch*>(data);
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) ||
        GetWindow(window, GW_OWNER) != wanted.owner)
        return TRUE;
    if (isMessageBox(window) || FormWindow::isFormWindow(window)) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND findModal(HWND owner) {
    ModalSearch search{owner, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), modalCandidate, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CALLBACK onWatchTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (watch == nullptr || watch->seen)
        return;
    HWND modal = findModal(watch->owner);
    if (modal == nullptr)
        return;
    // One that comes after the patience fails the test, but is still closed: else the test would
    // wait on it for ever.
    watch->late = GetTickCount() - watch->started > patienceMs();
    // The early return on seen keeps a later tick from inspecting or closing a second time.
    watch->seen = true;
    KillTimer(nullptr, watch->timer);
    watch->timer = 0;
    (*watch->inspect)(modal);
    if (isMessageBox(modal)) {
        HWND focus = GetFocus();
        const WORD key = watch->closingKey;
        // The keys go to the focused control, normally the box's button, which the dialog manager
        // reads them from; without a focus they go to the box itself.
        PostMessageW(focus != nullptr ? focus : modal, WM_KEYDOWN, key, keyData(key, false));
        PostMessageW(focus != nullptr ? focus : modal, WM_KEYUP, key, keyData(key, true));
    } else {
        // Same as the close box, so the form's own close handling runs.
        PostMessageW(modal, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

}  // namespace

DWORD patienceMs() {
    static const DWORD patience = [] {
        const char* asked = std::getenv("VREL_TEST_PATIENCE_MS");
        // Read once per process. A non-number gives 0 and a negative value is refused, so both
        // fall back: "abc" or "-5" gives 30000 and "5000" gives 5000.
        const long value = asked != nullptr ? std::strtol(asked, nullptr, 10) : 0;
        return value > 0 ? static_cast<DWORD>(value) : DWORD{30000};
    }();
    return patience;
}

Quit processPending() {
    Quit quit;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Not dispatched; draining goes on, and a later WM_QUIT's code replaces this one's.
            quit = {true, static_cast<int>(message.wParam)};
            continue;
        }
        processMessage(message);
    }
    return quit;
}

bool processUntil(const std::function<bool()>& done) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // done() is asked once more, so a condition met right at the deadline still counts.
        if (GetTickCount() - start > patienceMs())
            return done();
        processPending();
        // Sleeps up to 10 ms but wakes as soon as any message arrives, so the loop neither spins
        // nor lags.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void pressKey(WORD key) {
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, keyData(key, false));
    PostMessageW(focus, WM_KEYUP, key, keyData(key, true));
    processPending();
}

void holdShift(bool held) {
    holdKey(VK_SHIFT, VK_LSHIFT, held);
}

void holdControl(bool held) {
    holdKey(VK_CONTROL, VK_LCONTROL, held);
}

void click(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // A client area of 200 by 100 gives the point (100, 50).
    click(window, {client.right / 2, client.bottom / 2});
}

void click(HWND window, POINT at) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, pointData(at));
    PostMessageW(window, WM_LBUTTONUP, 0, pointData(at));
    processPending();
}

void moveMouseOnto(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT centre{client.right / 2, client.bottom / 2};
    // SetCursorPos takes screen coordinates.
    ClientToScreen(window, &centre);
    SetCursorPos(centre.x, centre.y);
}

std::wstring textOf(HWND window) {
    // The extra character is room for the terminating null. The string is then cut to the count
    // actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string utf8TextOf(HWND window) {
    return toUtf8(textOf(window));
}

RECT placeInParent(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0)
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool isMessageBox(HWND window) {
    return classOf(window) == L"#32770";
}

MessageBoxContent readMessageBox(HWND box) {
    MessageBoxContent content;
    content.caption = textOf(box);
    // A shared system handle, so the icon shown can be compared with it by identity.
    HICON error = LoadIconW(nullptr, IDI_ERROR);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        const std::wstring kind = classOf(child);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if (kind == L"Button") {
            content.buttons.push_back(textOf(child));
        } else if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
            const auto shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            content.hasIcon = shown != nullptr;
            if (shown != nullptr && shown == error)
                content.iconKind = L"error";
        } else if (kind == L"Static" && !textOf(child).empty()) {
            // A later visible non-empty static replaces the text of an earlier one.
            content.text = textOf(child);
            content.textShownAsIs = (style & SS_NOPREFIX) != 0;
        } else if (kind == L"Edit") {
            // The program's own box, which breaks its text into lines itself; an edit shows "&"
            // as itself.
            for (const wchar_t character : textOf(child)) {
                if (character != L'\r' && character != L'\n')
                    content.text += character;
            }
            content.textShownAsIs = true;
        }
    }
    return content;
}

bool whileModal(HWND owner, const std::function<void()>& open,
                const std::function<void(HWND modal)>& inspect, WORD closingKey) {
    ModalWatch current;
    current.owner = owner;
    current.inspect = &inspect;
    current.closingKey = closingKey;
    current.started = GetTickCount();
    // A timer with no window calls onWatchTimer whenever any loop on this thread dispatches its
    // WM_TIMER, including the modal loop run by open.
    current.timer = SetTimer(nullptr, 0, 10, onWatchTimer);
    watch = &current;
    open();
    // Still set only when no modal window was seen.
    if (current.timer != 0)
        KillTimer(nullptr, current.timer);
    watch = nullptr;
    // Handles what the closing left queued, after the watch is gone.
    processPending();
    return current.seen && !current.late;
}

std::wstring clipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (const auto* characters =
            data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr) {
        text = characters;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void setClipboardText(const std::wstring& text) {
    win32::setClipboardText(nullptr, text);
}

}  // namespace vrel::win32::testing
