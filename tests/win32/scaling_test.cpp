// The windows at the screen's density, which the program scales the forms to as a whole. Run
// once at 96 dots per inch with the other tests and once more with wine's LogPixels at 192, with
// VREL_EXPECTED_DPI=192 so that a setting that did not take cannot pass for a scaled run.

#include "tests/expectations/lookups.h"
#include "tests/win32/program_fixture.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

class Scaling : public ProgramTest {
  protected:
    // The window's outer rectangle, and each control's place and font, are the designed ones
    // scaled by the density; nothing is cut.
    void expectScaled(const FormWindow& window, std::string_view name,
                      const std::vector<expectations::DesignedPlace>& places) {
        RECT outer{};
        GetWindowRect(window.handle(), &outer);
        const RECT designedOuter = atExpectedDensity(expectations::windowRow(name).outer);
        EXPECT_TRUE(EqualRect(&outer, &designedOuter))
            << name << ": " << outer.left << ", " << outer.top << ", " << outer.right << ", "
            << outer.bottom;
        RECT client{};
        GetClientRect(window.handle(), &client);
        for (const expectations::DesignedPlace& designed : places) {
            const std::string where = std::string(name) + ' ' + std::string(designed.control);
            HWND handle = window.control(designed.control);
            ASSERT_NE(handle, nullptr) << where;
            const RECT place = placeInParent(handle);
            const RECT expected = atExpectedDensity(designed.rect);
            EXPECT_EQ(place.left, expected.left) << where;
            EXPECT_EQ(place.top, expected.top) << where;
            const bool sizedToText = designed.rect.width == 0 ||
                                     designed.control.starts_with("Label");
            if (!sizedToText) {
                EXPECT_EQ(place.right, expected.right) << where;
                EXPECT_EQ(place.bottom, expected.bottom) << where;
            }
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font,
                       &font);
            EXPECT_EQ(font.lfHeight, -atExpectedDensity(designed.fontHeight)) << where;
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
