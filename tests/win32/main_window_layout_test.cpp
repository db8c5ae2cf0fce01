// The main window's layout under wine: every control in its container at its designed place and
// font, the colours, nothing cut, and scroll bars when the window is smaller than its controls.

#include "tests/win32/main_window_fixture.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

TEST_F(MainWindowTest, FieldsInTheirColoursAndFonts) {
    HDC dc = CreateCompatibleDC(nullptr);
    const auto askColours = [&](std::string_view name) {
        HWND field = control(name);
        const UINT message = (GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) != 0
                                 ? WM_CTLCOLORSTATIC
                                 : WM_CTLCOLOREDIT;
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(field), message,
                                                                 reinterpret_cast<WPARAM>(dc),
                                                                 reinterpret_cast<LPARAM>(field)));
        EXPECT_EQ(brush, GetSysColorBrush(COLOR_WINDOW)) << name;
        EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW)) << name;
        return GetTextColor(dc);
    };
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        const COLORREF expected = RGB(spell.colour >> 16, spell.colour >> 8 & 0xFF,
                                      spell.colour & 0xFF);
        EXPECT_EQ(askColours(spell.nameField), expected) << spell.displayName;
        EXPECT_EQ(askColours(spell.minimumField), GetSysColor(COLOR_WINDOWTEXT));
    }
    EXPECT_EQ(askColours("Edit1"), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(askColours("Edit6"), GetSysColor(COLOR_WINDOWTEXT));
    DeleteDC(dc);
}

TEST_F(MainWindowTest, EverySpellNameFitsItsField) {
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        HWND field = control(spell.nameField);
        HDC dc = GetDC(field);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
        const std::wstring name = toWide(spell.displayName);
        SIZE size{};
        GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &size);
        ReleaseDC(field, dc);
        RECT client{};
        GetClientRect(field, &client);
        const auto margins = static_cast<DWORD>(SendMessageW(field, EM_GETMARGINS, 0, 0));
        EXPECT_LE(size.cx, client.right - LOWORD(margins) - HIWORD(margins)) << spell.displayName;
    }
}

// Each group box is the real parent of its controls, placed relative to it as designed, in its
// font; everything at the screen's density.
TEST_F(MainWindowTest, ControlsLieInTheirContainersAtTheirPlaces) {
    for (const expectations::DesignedPlace& designed : expectations::mainWindowPlaces()) {
        HWND handle = control(designed.control);
        const HWND container =
            designed.container.empty() ? program_->vrel.surface() : control(designed.container);
        EXPECT_EQ(GetParent(handle), container) << designed.control;
        const RECT place = placeInParent(handle);
        const RECT expected = atExpectedDensity(designed.rect);
        EXPECT_EQ(place.left, expected.left) << designed.control;
        EXPECT_EQ(place.top, expected.top) << designed.control;
        if (designed.rect.width != 0) {  // else a label sized to its text
            EXPECT_EQ(place.right, expected.right) << designed.control;
            EXPECT_EQ(place.bottom, expected.bottom) << designed.control;
        }
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        EXPECT_EQ(font.lfHeight, -atExpectedDensity(designed.fontHeight)) << designed.control;
        if (designed.control.starts_with("GroupBox")) {
            EXPECT_NE(GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0)
                << designed.control;
        }
    }
}

TEST_F(MainWindowTest, OpensAtItsOuterPlaceAndSizeWithEverythingInView) {
    RECT outer{};
    GetWindowRect(mainWindow(), &outer);
    const RECT designed = atExpectedDensity(expectations::windowRow("Vrel").outer);
    EXPECT_EQ(outer.left, designed.left);
    EXPECT_EQ(outer.top, designed.top);
    EXPECT_EQ(outer.right - outer.left, designed.right - designed.left);
    EXPECT_EQ(outer.bottom - outer.top, designed.bottom - designed.top);
    const LONG_PTR style = GetWindowLongPtrW(mainWindow(), GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0);
    EXPECT_NE(style & WS_THICKFRAME, 0);
    EXPECT_NE(style & WS_MAXIMIZEBOX, 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
    RECT client{};
    GetClientRect(mainWindow(), &client);
    MapWindowPoints(mainWindow(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (const char* name : {"Label1", "GroupBox7", "GroupBox5", "GroupBox9", "Button15"}) {
        RECT shown{};
        GetWindowRect(control(name), &shown);
        RECT inside{};
        IntersectRect(&inside, &shown, &client);
        EXPECT_TRUE(EqualRect(&inside, &shown)) << name;
    }
}

TEST_F(MainWindowTest, ScrollsWhenSmallerThanItsControls) {
    SetWindowPos(mainWindow(), nullptr, 0, 0, atExpectedDensity(400), atExpectedDensity(300),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    processPending();
    LONG_PTR style = GetWindowLongPtrW(mainWindow(), GWL_STYLE);
    EXPECT_NE(style & WS_HSCROLL, 0);
    EXPECT_NE(style & WS_VSCROLL, 0);

    // Scrolled to the end, the copyright notice, the last control, comes into view.
    PostMessageW(mainWindow(), WM_HSCROLL, SB_BOTTOM, 0);
    PostMessageW(mainWindow(), WM_VSCROLL, SB_BOTTOM, 0);
    processPending();
    RECT client{};
    GetClientRect(mainWindow(), &client);
    MapWindowPoints(mainWindow(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT label{};
    GetWindowRect(control("Label1"), &label);
    RECT inside{};
    IntersectRect(&inside, &label, &client);
    EXPECT_TRUE(EqualRect(&inside, &label));
    // A line back up moves the controls down by one line.
    const RECT before = label;
    PostMessageW(mainWindow(), WM_VSCROLL, SB_LINEUP, 0);
    processPending();
    GetWindowRect(control("Label1"), &label);
    EXPECT_GT(label.top, before.top);
    // Still in place on its surface.
    EXPECT_EQ(placeInParent(control("Label1")).top,
              atExpectedDensity(expectations::windowControl("Label1").rect.top));

    // From Intelligence at the top left, Shift+Tab goes round to the last Arcane field, at the
    // bottom right, out of view: it comes into view; Tab brings Intelligence back.
    PostMessageW(mainWindow(), WM_HSCROLL, SB_TOP, 0);
    PostMessageW(mainWindow(), WM_VSCROLL, SB_TOP, 0);
    processPending();
    SetFocus(control("Edit1"));
    const auto inView = [&](std::string_view name) {
        RECT field{};
        GetWindowRect(control(name), &field);
        RECT shownPart{};
        IntersectRect(&shownPart, &field, &client);
        return EqualRect(&shownPart, &field) != FALSE;
    };
    EXPECT_FALSE(inView("Edit145"));
    pressShiftTab();
    ASSERT_EQ(GetFocus(), control("Edit145"));
    EXPECT_TRUE(inView("Edit145"));
    EXPECT_FALSE(inView("Edit1"));
    pressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), control("Edit1"));
    EXPECT_TRUE(inView("Edit1"));

    // Large again, no bar and nothing scrolled away.
    const RECT designed = atExpectedDensity(expectations::windowRow("Vrel").outer);
    SetWindowPos(mainWindow(), nullptr, 0, 0, designed.right - designed.left,
                 designed.bottom - designed.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    processPending();
    style = GetWindowLongPtrW(mainWindow(), GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0);
    EXPECT_EQ(placeInParent(program_->vrel.surface()).left, 0);
    EXPECT_EQ(placeInParent(program_->vrel.surface()).top, 0);
}

// The wheel scrolls what the user set for one notch, lines or a page. A touchpad turns it a
// quarter of a notch at a time: one quarter is less than a line, four of them scroll a notch.
TEST_F(MainWindowTest, WheelScrollsTheSystemsStepAndAddsUpPartialTurns) {
    SetWindowPos(mainWindow(), nullptr, 0, 0, atExpectedDensity(400), atExpectedDensity(250),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    processPending();
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(mainWindow(), SB_VERT, &bar);
    const int page = static_cast<int>(bar.nPage);
    ASSERT_GT(bar.nMax + 1 - page, page);  // room to scroll a whole page

    struct SavedWheelLines {
        UINT lines = 3;
        SavedWheelLines() { SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0); }
        ~SavedWheelLines() { SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0); }
    } saved;
    const auto turn = [this](int delta) {
        SendMessageW(mainWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
    };
    const auto position = [this] { return GetScrollPos(mainWindow(), SB_VERT); };
    constexpr int kQuarter = WHEEL_DELTA / 4;
    const struct {
        UINT linesPerNotch;
        int scrolled;
    } settings[] = {
        {3, 3 * atExpectedDensity(8)},
        {1, atExpectedDensity(8)},
        {WHEEL_PAGESCROLL, page},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.linesPerNotch);
        ASSERT_TRUE(
            SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, setting.linesPerNotch, nullptr, 0));
        SendMessageW(mainWindow(), WM_VSCROLL, SB_TOP, 0);
        turn(-WHEEL_DELTA);
        EXPECT_EQ(position(), setting.scrolled);
        turn(WHEEL_DELTA);
        EXPECT_EQ(position(), 0);
        turn(-kQuarter);
        EXPECT_EQ(position(), 0);
        for (int quarter = 0; quarter < 3; ++quarter) turn(-kQuarter);
        EXPECT_EQ(position(), setting.scrolled);
        // Turned back, what was left of the other way does not count.
        turn(-kQuarter);
        turn(WHEEL_DELTA);
        EXPECT_EQ(position(), 0);
    }
}
