// Tooltips under wine: the spell names show their French names, in the system's tooltip font;
// nothing else shows one.

#include "forms/form.h"
#include "tests/win32/main_window_fixture.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

namespace {

// The tool that the tooltip control finds for the mouse resting at field's centre, or nullptr.
HWND toolAt(HWND tips, HWND field) {
    RECT client{};
    GetClientRect(field, &client);
    TTHITTESTINFOW hit{};
    hit.hwnd = field;
    hit.pt = {client.right / 2, client.bottom / 2};
    hit.ti.cbSize = sizeof hit.ti;
    if (!SendMessageW(tips, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)))
        return nullptr;
    return reinterpret_cast<HWND>(hit.ti.uId);
}

// The tool whose tooltip shows, and its text.
std::pair<HWND, std::string> currentTool(HWND tips) {
    TTTOOLINFOW current{};
    current.cbSize = sizeof current;
    wchar_t shown[128] = {};
    current.lpszText = shown;
    if (!SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)))
        return {nullptr, ""};
    return {reinterpret_cast<HWND>(current.uId), toUtf8(shown)};
}

}  // namespace

TEST_F(MainWindowTest, TooltipsOnSpellNamesOnly) {
    HWND tips = program_->vrel.tooltips();
    std::map<HWND, std::string> expected;
    for (const expectations::SpellRow& spell : expectations::kSpellRows)
        expected[control(spell.nameField)] = std::string(spell.tooltip);
    std::map<HWND, std::string> tools;
    const auto count = static_cast<UINT>(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0));
    for (UINT index = 0; index < count; ++index) {
        wchar_t shown[128] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.lpszText = shown;
        ASSERT_TRUE(SendMessageW(tips, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool)));
        tools[reinterpret_cast<HWND>(tool.uId)] = toUtf8(shown);
    }
    EXPECT_EQ(tools, expected);
    // What the tooltip control finds under the mouse decides what shows: the spell name over a
    // name, nothing over a result.
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        EXPECT_EQ(toolAt(tips, control(spell.nameField)), control(spell.nameField))
            << spell.nameField;
        EXPECT_EQ(toolAt(tips, control(spell.minimumField)), nullptr) << spell.minimumField;
        EXPECT_EQ(toolAt(tips, control(spell.maximumField)), nullptr) << spell.maximumField;
    }
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0), forms::kTooltipWakeUpMs);
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), forms::kTooltipShownMs);
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 0);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(tips, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), metrics.lfStatusFont.lfFaceName);
    EXPECT_EQ(font.lfHeight, metrics.lfStatusFont.lfHeight);

    // The mouse resting on "Fire dart" shows its French name; moved onto its result field, the
    // tooltip goes; moved on to the next spell name, that one's shows.
    const expectations::SpellRow& fireDart = expectations::spellRowNamed("Fire dart");
    moveMouseOnto(control(fireDart.nameField));
    ASSERT_TRUE(processUntil([&] { return IsWindowVisible(tips) != FALSE; }));
    EXPECT_EQ(currentTool(tips), std::pair(control(fireDart.nameField), std::string(fireDart.tooltip)));
    moveMouseOnto(control(fireDart.minimumField));
    EXPECT_TRUE(processUntil([&] { return IsWindowVisible(tips) == FALSE; }));
    const expectations::SpellRow& next = expectations::spellRowNamed("Flaming Arrow");
    moveMouseOnto(control(next.nameField));
    ASSERT_TRUE(processUntil([&] { return IsWindowVisible(tips) != FALSE; }));
    EXPECT_EQ(currentTool(tips), std::pair(control(next.nameField), std::string(next.tooltip)));
}
