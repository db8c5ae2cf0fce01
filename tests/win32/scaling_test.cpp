// The windows at the screen's density, which the program scales the forms to as a whole. Run
// once at 96 dots per inch with the other tests and once more with wine's LogPixels at each of
// 120, 144 and 192, with VREL_EXPECTED_DPI set to it so that a setting that did not take cannot
// pass for a scaled run.

#include <cstdlib>
#include <map>
#include <set>

#include "tests/expectations/lookups.h"
#include "tests/win32/program_fixture.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/program_box.h"
#include "ui/win32/wide_text.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

namespace {

// Whether the designed rectangles a and b share an edge, b to the right of a or below it, along
// a stretch of it longer than a point.
bool touchSideBySide(const expectations::DesignedRect& a, const expectations::DesignedRect& b) {
    return a.left + a.width == b.left && a.top < b.top + b.height && b.top < a.top + a.height;
}
bool touchOneAbove(const expectations::DesignedRect& a, const expectations::DesignedRect& b) {
    return a.top + a.height == b.top && a.left < b.left + b.width && b.left < a.left + a.width;
}

}  // namespace

class Scaling : public ProgramTest {
  protected:
    // Each control's place and font are the designed ones scaled to dpi, and the window's outer
    // rectangle is expectedOuter; nothing is cut.
    void expectScaled(const FormWindow& window, std::string_view name,
                      const std::vector<expectations::DesignedPlace>& places, int dpi,
                      const RECT& expectedOuter) {
        RECT outer{};
        GetWindowRect(window.handle(), &outer);
        EXPECT_TRUE(EqualRect(&outer, &expectedOuter))
            << name << ": " << outer.left << ", " << outer.top << ", " << outer.right << ", "
            << outer.bottom;
        expectAtDesignedPlaces(window, name, places, dpi);
        // Nothing cut: every window-level control lies inside the client area at the window's
        // own size.
        RECT client{};
        GetClientRect(window.handle(), &client);
        for (const expectations::DesignedPlace& designed : places) {
            if (!designed.container.empty())
                continue;
            const RECT place = placeInParent(window.control(designed.control));
            EXPECT_LE(place.right, client.right) << name << ' ' << designed.control;
            EXPECT_LE(place.bottom, client.bottom) << name << ' ' << designed.control;
        }
        EXPECT_EQ(GetWindowLongPtrW(window.handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0)
            << name;
    }
    void expectScaled(const FormWindow& window, std::string_view name,
                      const std::vector<expectations::DesignedPlace>& places) {
        expectScaled(window, name, places, expectedDpi(),
                     atExpectedDensity(expectations::windowRow(name).outer));
    }
};

TEST_F(Scaling, TheScreensDensityIsTheOneAskedFor) {
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), expectedDpi());
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(program_->vrel.scale().dpi, expectedDpi());
}

TEST_F(Scaling, EveryRectangleAndFontOfTheMainWindow) {
    expectScaled(program_->vrel, "Vrel", expectations::mainWindowPlaces());
}

// Rounding an edge and a length apart opens gaps and overlaps of a pixel at 125% and 150%.
TEST_F(Scaling, ControlsThatTouchAtTheDesignedDensityStillTouch) {
    const std::vector<expectations::DesignedPlace> places = expectations::mainWindowPlaces();
    int pairs = 0;
    for (const expectations::DesignedPlace& a : places) {
        for (const expectations::DesignedPlace& b : places) {
            if (a.container != b.container || sizedToText(a) || sizedToText(b))
                continue;
            const bool sideBySide = touchSideBySide(a.rect, b.rect);
            if (!sideBySide && !touchOneAbove(a.rect, b.rect))
                continue;
            ++pairs;
            const RECT first = placeInParent(program_->vrel.control(a.control));
            const RECT second = placeInParent(program_->vrel.control(b.control));
            if (sideBySide)
                EXPECT_EQ(first.right, second.left) << a.control << " | " << b.control;
            else
                EXPECT_EQ(first.bottom, second.top) << a.control << " / " << b.control;
        }
    }
    ASSERT_GT(pairs, 0) << "the designed form has no controls that touch";
    RecordProperty("touching_pairs", pairs);
}

TEST_F(Scaling, EveryRectangleAndFontOfTheHelpAndAboutWindows) {
    ShowWindow(program_->form6.handle(), SW_SHOWNOACTIVATE);
    ShowWindow(program_->form5.handle(), SW_SHOWNOACTIVATE);
    processPending();
    expectScaled(program_->form6, "Form6", expectations::staticWindowPlaces("Form6"));
    expectScaled(program_->form5, "Form5", expectations::staticWindowPlaces("Form5"));
}

// Every spell name fits its field; entering it from the keyboard, which selects all its text,
// and leaving it again scroll nothing: it stays shown from its first letter, Tab going either
// way round the whole cycle.
TEST_F(Scaling, EverySpellNameFitsItsFieldAndTabNeverScrollsIt) {
    std::map<HWND, std::string_view> names;
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        HWND field = program_->vrel.control(spell.nameField);
        names[field] = spell.displayName;
        HDC dc = GetDC(field);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
        const std::wstring name = toWide(spell.displayName);
        SIZE size{};
        GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &size);
        ReleaseDC(field, dc);
        // Where the control draws its text, inside its border, inset and margins.
        RECT drawn{};
        SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&drawn));
        EXPECT_LE(size.cx, drawn.right - drawn.left) << spell.displayName;
    }
    const auto firstShown = [](HWND field) {
        return SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0);
    };
    for (const bool backwards : {false, true}) {
        SetFocus(program_->vrel.control(expectations::kInitialFocus));
        holdShift(backwards);
        std::set<HWND> entered;
        for (std::size_t step = 0; step < expectations::kTabStops.size(); ++step) {
            pressKey(VK_TAB);
            HWND focus = GetFocus();
            const auto name = names.find(focus);
            if (name == names.end())
                continue;
            entered.insert(focus);
            EXPECT_EQ(firstShown(focus), 0) << name->second << (backwards ? " (Shift+Tab)" : "");
            const auto selection = static_cast<DWORD>(SendMessageW(focus, EM_GETSEL, 0, 0));
            EXPECT_EQ(LOWORD(selection), 0) << name->second;
            EXPECT_EQ(HIWORD(selection), GetWindowTextLengthW(focus)) << name->second;
        }
        holdShift(false);
        EXPECT_EQ(entered.size(), names.size());
        for (const auto& [field, name] : names)
            EXPECT_EQ(firstShown(field), 0)
                << name << " once left" << (backwards ? " (Shift+Tab)" : "");
    }
}

// A help box at the window's density, and at one half as large again (as on another screen):
// half the work area wide and centred on it, in the system's message font at that density, no
// icon, its text in full above the OK button, nothing scrolled.
TEST_F(Scaling, HelpBoxHalfTheWorkAreaWideCentredInTheMessageFont) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    for (const int dpi : {expectedDpi(), expectedDpi() * 3 / 2}) {
        RECT outer{}, client{}, text{}, ok{};
        LOGFONTW font{};
        bool icon = true;
        LONG_PTR textStyle = 0;
        LRESULT firstLineOnceScrolled = -1;
        int closedBy = 0;
        ASSERT_TRUE(whileModal(
            program_->vrel.handle(),
            [&] {
                closedBy =
                    showPlainMessage(program_->vrel.handle(), Scale{dpi}, expectations::kPowerHelp);
            },
            [&](HWND box) {
                GetWindowRect(box, &outer);
                GetClientRect(box, &client);
                HWND shown = GetDlgItem(box, kBoxTextId);
                text = placeInParent(shown);
                ok = placeInParent(GetDlgItem(box, IDOK));
                icon = GetDlgItem(box, kBoxIconId) != nullptr;
                textStyle = GetWindowLongPtrW(shown, GWL_STYLE);
                GetObjectW(reinterpret_cast<HFONT>(SendMessageW(shown, WM_GETFONT, 0, 0)),
                           sizeof font, &font);
                // Every line in view: a page down has nowhere to go.
                SendMessageW(shown, EM_SCROLL, SB_PAGEDOWN, 0);
                firstLineOnceScrolled = SendMessageW(shown, EM_GETFIRSTVISIBLELINE, 0, 0);
            }));
        EXPECT_EQ(closedBy, IDOK) << dpi;
        EXPECT_EQ(outer.right - outer.left, (work.right - work.left) / 2) << dpi;
        EXPECT_LE(std::abs((outer.left - work.left) - (work.right - outer.right)), 1) << dpi;
        EXPECT_LE(std::abs((outer.top - work.top) - (work.bottom - outer.bottom)), 1) << dpi;
        EXPECT_EQ(font.lfHeight, MulDiv(metrics.lfMessageFont.lfHeight, dpi, expectedDpi())) << dpi;
        EXPECT_EQ(std::wstring(font.lfFaceName), metrics.lfMessageFont.lfFaceName) << dpi;
        EXPECT_FALSE(icon) << dpi;
        EXPECT_EQ(textStyle & WS_VSCROLL, 0) << dpi;
        EXPECT_EQ(firstLineOnceScrolled, 0) << dpi;
        EXPECT_LE(text.bottom, ok.top) << dpi;
        EXPECT_GT(text.left, 0) << dpi;
        EXPECT_LT(text.right, client.right) << dpi;
        EXPECT_LT(ok.bottom, client.bottom) << dpi;
    }
}

// Moved to a screen of another density, each window is laid out again at that density, where the
// system suggests, rather than stretched as a picture.
TEST_F(Scaling, EachWindowIsLaidOutAgainAtTheDensityOfTheScreenItMovesTo) {
    const int newDpi = expectedDpi() == 144 ? 120 : 144;
    struct Case {
        FormWindow* window;
        std::string_view name;
        std::vector<expectations::DesignedPlace> places;
    };
    const Case cases[] = {
        {&program_->vrel, "Vrel", expectations::mainWindowPlaces()},
        {&program_->form6, "Form6", expectations::staticWindowPlaces("Form6")},
        {&program_->form5, "Form5", expectations::staticWindowPlaces("Form5")},
    };
    for (const Case& one : cases) {
        RECT suggested = atDensity(expectations::windowRow(one.name).outer, newDpi);
        OffsetRect(&suggested, 13, 7);  // somewhere of the system's choosing, not the designed place
        SendMessageW(one.window->handle(), WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi),
                     reinterpret_cast<LPARAM>(&suggested));
        processPending();
        EXPECT_EQ(one.window->scale().dpi, newDpi) << one.name;
        expectScaled(*one.window, one.name, one.places, newDpi, suggested);
    }
}
