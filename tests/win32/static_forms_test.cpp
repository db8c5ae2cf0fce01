// The Help and About windows under wine: parchment tiles under transparent labels that size
// themselves to their texts, shown modally over the main window and kept, place and size,
// between showings.

#include <algorithm>
#include <span>

#include "ui/win32/form_fonts.h"
#include "forms/main_window_form.h"
#include "tests/win32/program_fixture.h"
#include "forms/static_window_forms.h"
#include "tests/expectations/lookups.h"
#include "ui/win32/wide_text.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

namespace {

// The parchment as the program carries it, decoded to 32-bit pixels.
class Parchment {
  public:
    Parchment() {
        HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), L"PARCHMENT",
                                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        BITMAP header{};
        GetObjectW(bitmap, sizeof header, &header);
        width_ = header.bmWidth;
        height_ = header.bmHeight;
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = width_;
        format.bmiHeader.biHeight = -height_;  // top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        HDC dc = GetDC(nullptr);
        GetDIBits(dc, bitmap, 0, static_cast<UINT>(height_), pixels_.data(), &format,
                  DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
        DeleteObject(bitmap);
    }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF at(int x, int y) const {
        const DWORD pixel = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)];
        return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<DWORD> pixels_;
};

// What the screen shows at a point of window's client area.
COLORREF shownAt(HWND window, POINT at) {
    ClientToScreen(window, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Whether the screen shows what window's own device context holds, at a few points spread over
// its client area.
bool screenShows(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    HDC own = GetDC(window);
    bool same = true;
    for (const int x : {client.right / 8, client.right / 2, client.right * 7 / 8}) {
        for (const int y : {client.bottom / 8, client.bottom / 2, client.bottom * 7 / 8})
            same = same && GetPixel(own, x, y) == shownAt(window, {x, y});
    }
    ReleaseDC(window, own);
    return same;
}

}  // namespace

class StaticFormsTest : public ProgramTest {
  protected:
    StaticForm& window(const forms::Form& form) {
        if (&form == &forms::helpWindowForm())
            return program_->form6;
        return program_->form5;
    }
    // Shows the window as the menu does and hands it to inspect while it is open.
    void whileOpen(StaticForm& shown, const std::function<void(HWND)>& inspect) {
        const auto command = &shown == &program_->form6 ? forms::MenuCommand::ShowHelpWindow
                                                        : forms::MenuCommand::ShowAboutWindow;
        ASSERT_TRUE(whileOpenFromMenu(command, [&](HWND modal) {
            EXPECT_EQ(modal, shown.handle());
            // Painted, children included, before anything reads the screen: the window holds
            // the paint on return, and the screen shows it once the system has copied it there.
            RedrawWindow(modal, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            EXPECT_TRUE(processUntil([&] { return screenShows(shown.surface()); }));
            inspect(modal);
        }));
    }
    static std::vector<const forms::Form*> forms() {
        return {&forms::helpWindowForm(), &forms::aboutWindowForm()};
    }
};

TEST_F(StaticFormsTest, LabelsAndTilesShowWhereTheyAreDesigned) {
    for (const forms::Form* form : forms()) {
        StaticForm& shown = window(*form);
        const std::string_view name = &shown == &program_->form6 ? "Form6" : "Form5";
        const auto& table = name == "Form6" ? expectations::kHelpWindowControls
                                            : std::span<const expectations::ControlRow>(
                                                  expectations::kAboutWindowControls);
        for (const expectations::ControlRow& designed : table) {
            const std::string where = std::string(name) + ' ' + std::string(designed.name);
            HWND control = shown.control(designed.name);
            ASSERT_NE(control, nullptr) << where;
            EXPECT_EQ(GetParent(control), shown.surface()) << where;
            const RECT place = placeInParent(control);
            EXPECT_EQ(place.left, atExpectedDensity(designed.rect.left)) << where;
            EXPECT_EQ(place.top, atExpectedDensity(designed.rect.top)) << where;
            if (!designed.text.empty()) {
                EXPECT_EQ(utf8TextOf(control), designed.text) << where;
            }
        }
    }
}

// "Vrel Beaulieux" is not on this system: the stand-in that the forms name after it shows the
// texts, when the system has it, else the system's message font. A character that font lacks
// (a script font may have no accents) is drawn in the form's own font: none shows as a missing glyph.
TEST_F(StaticFormsTest, LabelsSizeToTheirTextsInTheFontsUsed) {
    const forms::Font parchmentFont{forms::Typeface::Parchment, 13};
    const std::wstring family = familyFor(parchmentFont);
    EXPECT_NE(family, L"Vrel Beaulieux");
    for (const forms::Form* form : forms()) {
        StaticForm& shown = window(*form);
        FormFonts standIns(shown.scale());
        for (const forms::Control& control : form->controls) {
            if (control.kind != forms::ControlKind::Label)
                continue;
            const std::string where = std::string(form->name) + ' ' + std::string(control.name);
            HWND label = shown.control(control.name);
            auto* font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
            LOGFONTW chosen{};
            GetObjectW(font, sizeof chosen, &chosen);
            EXPECT_EQ(chosen.lfHeight, -shown.scale()(control.name == "Label1" ? 16 : 13));
            EXPECT_EQ(chosen.lfCharSet, ANSI_CHARSET);
            HFONT standIn = standIns.get({forms::Typeface::Form, control.font.pixelHeight});
            HDC dc = GetDC(label);
            SelectObject(dc, font);
            wchar_t face[LF_FACESIZE] = {};
            GetTextFaceW(dc, LF_FACESIZE, face);
            EXPECT_EQ(std::wstring(face), family) << where;
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            // Each character in the first font that has it, their widths added.
            int width = 0;
            for (const wchar_t character : toWide(control.text)) {
                bool drawn = false;
                for (HFONT candidate : {font, standIn}) {
                    SelectObject(dc, candidate);
                    WORD glyph = 0;
                    GetGlyphIndicesW(dc, &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
                    if (glyph == 0xFFFF)
                        continue;
                    SIZE size{};
                    GetTextExtentPoint32W(dc, &character, 1, &size);
                    width += size.cx;
                    drawn = true;
                    break;
                }
                EXPECT_TRUE(drawn)
                    << where << ": no font has U+" << std::hex << static_cast<int>(character);
            }
            ReleaseDC(label, dc);
            RECT client{};
            GetClientRect(label, &client);
            if (control.dock == forms::Dock::None) {
                EXPECT_EQ(client.right, width) << where;
            }
            EXPECT_EQ(client.bottom, metrics.tmHeight) << where;
        }
    }
}

TEST_F(StaticFormsTest, TilesShowTheParchmentUnscaledUnderTransparentLabels) {
    const Parchment parchment;
    EXPECT_EQ(parchment.width(), forms::kParchmentWidth);
    EXPECT_EQ(parchment.height(), forms::kParchmentHeight);
    for (const forms::Form* form : forms()) {
        StaticForm& shown = window(*form);
        if (shown.scale().dpi != 96)
            GTEST_SKIP() << "the parchment is drawn one to one at 96 dots per inch only";
        whileOpen(shown, [&](HWND) {
            HWND surface = shown.surface();
            int tiles = 0;
            for (const forms::Control& control : form->controls) {
                if (control.kind != forms::ControlKind::Tile)
                    continue;
                ++tiles;
                RECT place = placeInParent(shown.control(control.name));
                EXPECT_EQ(place.right - place.left, forms::kTileSize);
                EXPECT_EQ(place.bottom - place.top, forms::kTileSize);
                // Where nothing lies over it, a tile shows the parchment at the same offset.
                for (const POINT at : {POINT{2, 103}, POINT{103, 103}, POINT{50, 101}}) {
                    POINT onSurface{place.left + at.x, place.top + at.y};
                    if (ChildWindowFromPointEx(surface, onSurface, CWP_SKIPINVISIBLE) !=
                        shown.control(control.name))
                        continue;
                    EXPECT_EQ(shownAt(surface, onSurface), parchment.at(at.x, at.y))
                        << form->name << ' ' << control.name;
                }
            }
            EXPECT_EQ(tiles, 6);
            // A label lies over the tiles, and lets the parchment show around its glyphs: its
            // top-left pixel, outside any glyph here, is the topmost tile's.
            for (const char* name : {"Label2", "Label5"}) {
                const RECT label = placeInParent(shown.control(name));
                const POINT corner{label.left, label.top};
                EXPECT_EQ(ChildWindowFromPointEx(surface, corner, CWP_SKIPINVISIBLE),
                          shown.control(name));
                const forms::Control* below = nullptr;
                for (const forms::Control& control : form->controls) {
                    const RECT tile = placeInParent(shown.control(control.name));
                    if (control.kind == forms::ControlKind::Tile && PtInRect(&tile, corner))
                        below = &control;  // the later one lies over the earlier
                }
                ASSERT_NE(below, nullptr) << name;
                const RECT tile = placeInParent(shown.control(below->name));
                EXPECT_EQ(shownAt(surface, corner),
                          parchment.at(corner.x - tile.left, corner.y - tile.top))
                    << form->name << ' ' << name;
            }
        });
    }
}

TEST_F(StaticFormsTest, AboutTitleSpansTheClientWidthCentred) {
    StaticForm& about = program_->form5;
    const Scale scale = about.scale();
    whileOpen(about, [&](HWND modal) {
        for (const int width : {321, 500}) {
            RECT outer{};
            GetWindowRect(modal, &outer);
            SetWindowPos(modal, nullptr, 0, 0, scale(width), outer.bottom - outer.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            processPending();
            RECT client{};
            GetClientRect(modal, &client);
            const RECT title = placeInParent(about.control("Label1"));
            EXPECT_EQ(title.left, 0);
            EXPECT_EQ(title.right, client.right) << width;
        }
    });
}

TEST_F(StaticFormsTest, ScrollsWhenMadeTooSmall) {
    StaticForm& help = program_->form6;
    const Scale scale = help.scale();
    whileOpen(help, [&](HWND modal) {
        SetWindowPos(modal, nullptr, 0, 0, scale(150), scale(100),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        processPending();
        const LONG_PTR style = GetWindowLongPtrW(modal, GWL_STYLE);
        EXPECT_NE(style & WS_HSCROLL, 0);
        EXPECT_NE(style & WS_VSCROLL, 0);
        PostMessageW(modal, WM_VSCROLL, SB_BOTTOM, 0);
        processPending();
        // The last line can be scrolled into view.
        RECT client{};
        GetClientRect(modal, &client);
        MapWindowPoints(modal, nullptr, reinterpret_cast<POINT*>(&client), 2);
        RECT last{};
        GetWindowRect(help.control("Label8"), &last);
        EXPECT_GE(last.top, client.top);
        EXPECT_LE(last.bottom, client.bottom);
    });
    // At its own size it needs no bar.
    const RECT designed = atExpectedDensity(expectations::windowRow("Form6").outer);
    SetWindowPos(help.handle(), nullptr, 0, 0, designed.right - designed.left,
                 designed.bottom - designed.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindowLongPtrW(help.handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
}

// The user's own click on "Degat", at its place on the screen, reaches nothing while a window is
// open; after it closes, it does.
TEST_F(StaticFormsTest, MainWindowTakesNoInputWhileOneIsOpen) {
    HWND degat = control("Button15");
    const auto clickOnScreen = [degat] {
        RECT shown{};
        GetWindowRect(degat, &shown);
        SetCursorPos((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
        INPUT press[2] = {};
        press[0].type = press[1].type = INPUT_MOUSE;
        press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, press, sizeof(INPUT));
        // The input is queued by the time SendInput returns: handled, or dropped, once the
        // queue holds no mouse button message.
        EXPECT_TRUE(processUntil([] { return HIWORD(GetQueueStatus(QS_MOUSEBUTTON)) == 0; }));
    };
    for (int time = 0; time < 2; ++time) {
        std::string whileOpen;
        this->whileOpen(program_->form6, [&](HWND) {
            clickOnScreen();
            whileOpen = text("Edit142");
        });
        EXPECT_EQ(whileOpen, "0");
    }
    clickOnScreen();
    const expectations::SpellRow& manaBurst = expectations::spellRowNamed("Mana Burst");
    EXPECT_TRUE(processUntil([&] { return text(manaBurst.minimumField) == manaBurst.defaultMinimum; }));
}

// Alt+F4, as the user types it, closes the window as its close box does: hidden, the main window
// active again.
TEST_F(StaticFormsTest, AltF4ClosesIt) {
    bool hidden = false;
    whileOpen(program_->form6, [&](HWND modal) {
        INPUT keys[4] = {};
        for (INPUT& key : keys) key.type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[3].ki.wVk = VK_MENU;
        keys[1].ki.wVk = keys[2].ki.wVk = VK_F4;
        keys[2].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(4, keys, sizeof(INPUT));
        hidden = processUntil([modal] { return IsWindowVisible(modal) == FALSE; });
    });
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(IsWindow(program_->form6.handle()));
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
    EXPECT_EQ(GetActiveWindow(), mainWindow());
}

TEST_F(StaticFormsTest, ReopensWhereAndAsLargeAsItWasLeft) {
    StaticForm& about = program_->form5;
    const Scale scale = about.scale();
    const RECT moved{scale(250), scale(200), scale(250 + 400), scale(200 + 260)};
    whileOpen(about, [&](HWND modal) {
        SetWindowPos(modal, nullptr, moved.left, moved.top, moved.right - moved.left,
                     moved.bottom - moved.top, SWP_NOZORDER | SWP_NOACTIVATE);
        processPending();
    });
    RECT reopened{};
    whileOpen(about, [&](HWND modal) { GetWindowRect(modal, &reopened); });
    EXPECT_TRUE(EqualRect(&reopened, &moved));
}
