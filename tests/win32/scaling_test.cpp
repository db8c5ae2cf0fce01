// The windows at the screen's density, which the program scales the forms to as a whole. Run
// once at 96 dots per inch with the other tests and once more with wine's LogPixels at each of
// 120, 144 and 192, with VREL_EXPECTED_DPI set to it so that a setting that did not take cannot
// pass for a scaled run.

#include "tests/expectations/lookups.h"
#include "tests/win32/program_fixture.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

namespace {

bool sizedToText(const expectations::DesignedPlace& place) {
    return place.rect.width == 0 || place.control.starts_with("Label");
}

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
        RECT client{};
        GetClientRect(window.handle(), &client);
        for (const expectations::DesignedPlace& designed : places) {
            const std::string where = std::string(name) + ' ' + std::string(designed.control);
            HWND handle = window.control(designed.control);
            ASSERT_NE(handle, nullptr) << where;
            const RECT place = placeInParent(handle);
            const RECT expected = atDensity(designed.rect, dpi);
            EXPECT_EQ(place.left, expected.left) << where;
            EXPECT_EQ(place.top, expected.top) << where;
            if (!sizedToText(designed)) {
                EXPECT_EQ(place.right, expected.right) << where;
                EXPECT_EQ(place.bottom, expected.bottom) << where;
            }
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font,
                       &font);
            EXPECT_EQ(font.lfHeight, -atDensity(designed.fontHeight, dpi)) << where;
            // Nothing cut: every window-level control lies inside the client area at the
            // window's own size.
            if (designed.container.empty()) {
                EXPECT_LE(place.right, client.right) << where;
                EXPECT_LE(place.bottom, client.bottom) << where;
            }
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

TEST_F(Scaling, EverySpellNameStillFitsItsField) {
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        HWND field = program_->vrel.control(spell.nameField);
        HDC dc = GetDC(field);
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
        SIZE size{};
        const std::string& name = std::string(spell.displayName);
        GetTextExtentPoint32A(dc, name.c_str(), static_cast<int>(name.size()), &size);
        ReleaseDC(field, dc);
        RECT client{};
        GetClientRect(field, &client);
        const auto margins = static_cast<DWORD>(SendMessageW(field, EM_GETMARGINS, 0, 0));
        EXPECT_LE(size.cx, client.right - LOWORD(margins) - HIWORD(margins)) << spell.displayName;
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
