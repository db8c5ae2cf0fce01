// The windows at the screen's density, which the program scales the forms to as a whole. Run
// once at 96 dots per inch with the other tests and once more with wine's LogPixels at 192, with
// VREL_EXPECTED_DPI=192 so that a setting that did not take cannot pass for a scaled run.

#include <cstdlib>

#include "forms/main_window_form.h"
#include "tests/win32/program_fixture.h"
#include "forms/static_window_forms.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

class Scaling : public ProgramTest {
  protected:
    static int expectedDpi() {
        const char* wanted = std::getenv("VREL_EXPECTED_DPI");
        return wanted != nullptr ? std::atoi(wanted) : 96;
    }
    static int scaled(int design) { return design * expectedDpi() / 96; }

    void expectScaled(const FormWindow& window) {
        const forms::Form& form = window.form();
        RECT outer{};
        GetWindowRect(window.handle(), &outer);
        EXPECT_EQ(outer.left, scaled(form.outer.left)) << form.name;
        EXPECT_EQ(outer.top, scaled(form.outer.top)) << form.name;
        EXPECT_EQ(outer.right - outer.left, scaled(form.outer.width)) << form.name;
        EXPECT_EQ(outer.bottom - outer.top, scaled(form.outer.height)) << form.name;
        RECT client{};
        GetClientRect(window.handle(), &client);
        for (const forms::Control& control : form.controls) {
            HWND handle = window.control(control.name);
            const RECT place = placeInParent(handle);
            EXPECT_EQ(place.left, scaled(control.rect.left)) << form.name << ' ' << control.name;
            EXPECT_EQ(place.top, scaled(control.rect.top)) << form.name << ' ' << control.name;
            if (control.kind != forms::ControlKind::Label) {
                EXPECT_EQ(place.right - place.left, scaled(control.rect.width)) << control.name;
                EXPECT_EQ(place.bottom - place.top, scaled(control.rect.height)) << control.name;
            }
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)), sizeof font,
                       &font);
            EXPECT_EQ(font.lfHeight, -scaled(control.font.pixelHeight)) << control.name;
            // Nothing cut: every window-level control lies inside the client area at the
            // window's own size.
            if (control.parent.empty() && control.dock == forms::Dock::None) {
                EXPECT_LE(place.right, client.right) << form.name << ' ' << control.name;
                EXPECT_LE(place.bottom, client.bottom) << form.name << ' ' << control.name;
            }
        }
        EXPECT_EQ(GetWindowLongPtrW(window.handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0)
            << form.name;
    }
};

TEST_F(Scaling, TheScreensDensityIsTheOneAskedFor) {
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), expectedDpi());
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(program_->vrel.scale().dpi, expectedDpi());
}

TEST_F(Scaling, EveryRectangleAndFontOfTheMainWindow) {
    expectScaled(program_->vrel);
}

TEST_F(Scaling, EveryRectangleAndFontOfTheHelpAndAboutWindows) {
    ShowWindow(program_->form6.handle(), SW_SHOWNOACTIVATE);
    ShowWindow(program_->form5.handle(), SW_SHOWNOACTIVATE);
    processPending();
    expectScaled(program_->form6);
    expectScaled(program_->form5);
}

TEST_F(Scaling, EverySpellNameStillFitsItsField) {
    for (const Spell& spell : kSpells) {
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
