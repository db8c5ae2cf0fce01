// The program's own message box under wine, with real messages: the keys that close it, its
// owner while it is open, a text longer than the screen, Ctrl+C, and the failures too long for
// the system's error box.

#include <string>
#include <vector>

#include "tests/win32/main_window_fixture.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/program_box.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

namespace {

RECT workArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

bool within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

LONG_PTR styleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

// The help text again and again, words and spaces, to at least 40,000 characters.
std::string longHelpText() {
    std::string text;
    while (text.size() < 40000) text.append(expectations::kPowerHelp).append(" ");
    return text;
}

// What Ctrl+C must copy from a box with one OK button: the layout of the system's boxes.
std::wstring copiedBox(const std::wstring& text) {
    const std::wstring dashes = std::wstring(27, L'-') + L"\r\n";
    return dashes + applicationTitle() + L"\r\n" + dashes + text + L"\r\n" + dashes + L"OK   \r\n" +
           dashes;
}

// Presses key with Ctrl held where the focus is, and returns what the clipboard then holds.
std::wstring copiedWith(WORD key) {
    setClipboardText(L"");
    holdControl(true);
    pressKey(key);
    holdControl(false);
    std::wstring copied;
    processUntil([&] {
        copied = clipboardText();
        return !copied.empty();
    });
    return copied;
}

}  // namespace

class ProgramBoxTest : public MainWindowTest {
  protected:
    int showHelp(std::string_view text) {
        return showPlainMessage(mainWindow(), program_->vrel.scale(), text);
    }
};

TEST_F(ProgramBoxTest, EnterEscapeAndSpaceEachCloseItAsOk) {
    for (const WORD key : {static_cast<WORD>(VK_RETURN), static_cast<WORD>(VK_ESCAPE),
                           static_cast<WORD>(VK_SPACE)}) {
        int closedBy = 0;
        HWND focus = nullptr;
        HWND ok = nullptr;
        ASSERT_TRUE(whileModal(
            mainWindow(), [&] { closedBy = showHelp(expectations::kColourLegend); },
            [&](HWND box) {
                focus = GetFocus();
                ok = GetDlgItem(box, IDOK);
                EXPECT_EQ(LOWORD(SendMessageW(box, DM_GETDEFID, 0, 0)), IDOK) << key;
            },
            key))
            << key;
        EXPECT_EQ(closedBy, IDOK) << key;
        EXPECT_EQ(focus, ok) << key;
    }
}

// Opened by the power group's "Aide": while the box is open its owner takes no input; once it is
// closed the owner is active again, with the focus back on the button.
TEST_F(ProgramBoxTest, OwnerDisabledWhileOpenThenActiveWithItsFocusBack) {
    HWND aide = control("Button1");
    SetFocus(aide);
    MessageBoxContent shown;
    bool ownerEnabled = true;
    HWND owner = nullptr;
    ASSERT_TRUE(whileModal(
        mainWindow(), [&] { click(aide); },
        [&](HWND box) {
            shown = readMessageBox(box);
            ownerEnabled = IsWindowEnabled(mainWindow()) != FALSE;
            owner = GetWindow(box, GW_OWNER);
        }));
    EXPECT_EQ(toUtf8(shown.text), expectations::kPowerHelp);
    EXPECT_FALSE(shown.hasIcon);
    EXPECT_EQ(owner, mainWindow());
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
    EXPECT_TRUE(processUntil([&] { return GetActiveWindow() == mainWindow(); }));
    EXPECT_EQ(GetFocus(), aide);
}

TEST_F(ProgramBoxTest, CtrlCCopiesTheBoxInTheWindowsLayout) {
    for (const WORD key : {static_cast<WORD>('C'), static_cast<WORD>(VK_INSERT)}) {
        std::wstring copied;
        ASSERT_TRUE(whileModal(
            mainWindow(), [&] { showHelp(expectations::kColourLegend); },
            [&](HWND) { copied = copiedWith(key); }));
        EXPECT_EQ(copied, copiedBox(toWide(expectations::kColourLegend))) << key;
    }
}

// The box stays within the work area and its text scrolls: by the keyboard once the text has
// the focus (it is then a Tab stop), from where Ctrl+C still copies the whole box and Enter
// still closes it.
TEST_F(ProgramBoxTest, ATextLongerThanTheScreenScrollsInsideIt) {
    const std::string text = longHelpText();
    RECT outer{};
    LONG_PTR textStyle = 0;
    LRESULT firstLine = -1, afterPageDown = -1;
    std::wstring copied;
    int closedBy = 0;
    ASSERT_TRUE(whileModal(
        mainWindow(), [&] { closedBy = showHelp(text); },
        [&](HWND box) {
            GetWindowRect(box, &outer);
            HWND shown = GetDlgItem(box, kBoxTextId);
            textStyle = styleOf(shown);
            firstLine = SendMessageW(shown, EM_GETFIRSTVISIBLELINE, 0, 0);
            SetFocus(shown);
            pressKey(VK_NEXT);
            afterPageDown = SendMessageW(shown, EM_GETFIRSTVISIBLELINE, 0, 0);
            copied = copiedWith('C');
        },
        VK_RETURN));
    EXPECT_TRUE(within(outer, workArea()))
        << outer.left << ", " << outer.top << ", " << outer.right << ", " << outer.bottom;
    EXPECT_NE(textStyle & WS_VSCROLL, 0);
    EXPECT_NE(textStyle & WS_TABSTOP, 0);
    EXPECT_EQ(firstLine, 0);
    EXPECT_GT(afterPageDown, 0);
    EXPECT_EQ(copied, copiedBox(toWide(text)));
    EXPECT_EQ(closedBy, IDOK);
}

struct LongFailureRow {
    const char* name;
    std::string typed;
    std::size_t keptInTheField;  // characters
    bool inTheProgramsBox;
};

void PrintTo(const LongFailureRow& row, std::ostream* out) {
    *out << row.name;
}

class LongFailureTest : public MainWindowTest,
                        public ::testing::WithParamInterface<LongFailureRow> {};

// Pasted into Intelligence, a text of 40,000 characters is cut to the field's 32767 and fails
// "Degat": the system's error box would be taller than the screen (words) or wider (one word), so
// the failure comes in the program's box with the system's error icon, within the work area; a
// short one stays in the system's box.
TEST_P(LongFailureTest, ShownWithinTheScreenWithTheErrorIcon) {
    program_->carrier.setReporter([this](const forms::FailureReport& failure) {
        showErrorMessage(mainWindow(), program_->vrel.scale(), failure);
    });
    HWND intelligence = control("Edit1");
    setClipboardText(toWide(GetParam().typed));
    SetFocus(intelligence);
    SendMessageW(intelligence, EM_SETSEL, 0, -1);
    SendMessageW(intelligence, WM_PASTE, 0, 0);
    const std::wstring typed = textOf(intelligence);
    ASSERT_EQ(typed.size(), GetParam().keptInTheField);
    EXPECT_EQ(typed, toWide(GetParam().typed).substr(0, GetParam().keptInTheField));

    MessageBoxContent shown;
    RECT outer{};
    bool programsBox = false;
    ASSERT_TRUE(whileModal(
        mainWindow(), [this] { clickDegat(); },
        [&](HWND box) {
            shown = readMessageBox(box);
            GetWindowRect(box, &outer);
            programsBox = GetDlgItem(box, kBoxTextId) != nullptr;
        }));
    EXPECT_EQ(programsBox, GetParam().inTheProgramsBox);
    EXPECT_EQ(shown.iconKind, L"error");
    EXPECT_NE(shown.text.find(typed), std::wstring::npos);
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_TRUE(within(outer, workArea()))
        << outer.left << ", " << outer.top << ", " << outer.right << ", " << outer.bottom;
}

INSTANTIATE_TEST_SUITE_P(MainWindow, LongFailureTest,
                         ::testing::Values(LongFailureRow{"Words", longHelpText(), 32767, true},
                                           LongFailureRow{"OneWord", std::string(40000, 'x'), 32767,
                                                          true},
                                           LongFailureRow{"Short", "abc", 3, false}),
                         [](const ::testing::TestParamInfo<LongFailureRow>& row) {
                             return std::string(row.param.name);
                         });
