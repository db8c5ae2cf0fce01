// The owner of a top-level window: it destroys the window as it goes, and lets go of one that
// something else destroyed first (the window that owns it, the default processing of WM_CLOSE),
// so that it never destroys a handle that is no longer its window's.

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "ui/win32/owned_handle.h"

using vrel::win32::OwnedWindow;

namespace {

// A hidden top-level window of the system's STATIC class, owned by owner (nullptr for none).
HWND popup(HWND owner = nullptr) {
    return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

TEST(OwnedWindow, DestroysItsWindowAsItGoes) {
    HWND window = popup();
    ASSERT_NE(window, nullptr);
    {
        OwnedWindow owned;
        owned.adopt(window);
        EXPECT_EQ(owned.get(), window);
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST(OwnedWindow, AdoptingAnotherWindowDestroysTheFirst) {
    HWND first = popup();
    HWND second = popup();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    OwnedWindow owned;
    owned.adopt(first);
    owned.adopt(second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(owned.get(), second);
    owned.adopt(nullptr);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(owned.get(), nullptr);
}

// Whatever destroys the window, its owner holds none after.
TEST(OwnedWindow, LetsGoOfItsWindowOnceItIsDestroyed) {
    struct Case {
        const char* name;
        std::function<void(OwnedWindow& owner, HWND window, OwnedWindow& owned)> destroy;
    };
    const Case cases[] = {
        {"with the window that owns it",
         [](OwnedWindow& owner, HWND, OwnedWindow&) { owner.destroy(); }},
        {"by the default processing of WM_CLOSE",
         [](OwnedWindow&, HWND window, OwnedWindow&) { SendMessageW(window, WM_CLOSE, 0, 0); }},
        {"by its owner, now", [](OwnedWindow&, HWND, OwnedWindow& owned) { owned.destroy(); }},
    };
    for (const Case& destroyed : cases) {
        SCOPED_TRACE(destroyed.name);
        OwnedWindow owner;
        owner.adopt(popup());
        ASSERT_NE(owner.get(), nullptr);
        HWND window = popup(owner.get());
        ASSERT_NE(window, nullptr);
        OwnedWindow owned;
        owned.adopt(window);
        destroyed.destroy(owner, window, owned);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(owned.get(), nullptr);
    }
}
