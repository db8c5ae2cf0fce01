// The keyboard focus under wine: where it opens, the Tab order, selection on entry, and the keys
// that press the focused button.

#include "tests/win32/main_window_fixture.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

// Walks the whole Tab order once: each stop must be one of the named tab stops, and each edit
// control reached by Tab must have its whole text selected. After exactly as many presses as there
// are stops, the focus must be back on the first.
TEST_F(MainWindowTest, TabOrderAcrossTheGroups) {
    HWND first = control(expectations::kInitialFocus);
    EXPECT_EQ(GetFocus(), first);
    // EM_GETSEL packs the selection start into the low word and the end into the high word. Start
    // 0 and end equal to the text length means the whole text is selected; for "12" that is 0 and
    // 2.
    const auto selection = static_cast<DWORD>(SendMessageW(first, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), GetWindowTextLengthW(first));

    const std::vector<std::string> expected = expectations::tabStopNames();
    std::map<HWND, std::string> names;
    // A reverse map from handle to name, so the focused window can be named. A focus outside the
    // list stops the test and reports the step count and that window's text.
    for (const std::string& name : expected) names[control(name)] = name;

    std::vector<std::string> reached;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        HWND focus = GetFocus();
        const auto name = names.find(focus);
        ASSERT_NE(name, names.end()) << "after " << step << " steps, on " << utf8TextOf(focus);
        reached.push_back(name->second);
        if (classOf(focus) == L"Edit") {
            const auto entered = static_cast<DWORD>(SendMessageW(focus, EM_GETSEL, 0, 0));
            EXPECT_EQ(LOWORD(entered), 0) << name->second;
            EXPECT_EQ(HIWORD(entered), GetWindowTextLengthW(focus)) << name->second;
        }
        pressKey(VK_TAB);
    }
    EXPECT_EQ(reached, expected);
    // Shift+Tab from the first stop goes backwards round to the last stop in the list.
    EXPECT_EQ(GetFocus(), first);  // round the window and back

    pressShiftTab();
    EXPECT_EQ(GetFocus(), control(expected.back()));
}

TEST_F(MainWindowTest, KeyboardEntrySelectsMouseEntryPlacesTheCaret) {
    HWND wisdom = control("Edit2");
    setText("Edit2", "12345");
    RECT client{};
    GetClientRect(wisdom, &client);
    // The click lands 8 pixels right of the middle, so the caret goes inside "12345" rather than
    // at either end, and nothing is selected.
    click(wisdom, {client.right / 2 + 8, client.bottom / 2});
    EXPECT_EQ(GetFocus(), wisdom);
    DWORD selection = static_cast<DWORD>(SendMessageW(wisdom, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), HIWORD(selection));  // no selection
    EXPECT_GT(LOWORD(selection), 0);                  // the caret where clicked

    pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), control("Edit6"));
    pressShiftTab();
    selection = static_cast<DWORD>(SendMessageW(wisdom, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 5);
    // The five characters are still selected when "40" is posted, so the typing replaces them
    // rather than adding to them.
    for (wchar_t typed : std::wstring(L"40")) PostMessageW(wisdom, WM_CHAR, typed, 1);
    processPending();
    EXPECT_EQ(text("Edit2"), "40");
}

TEST_F(MainWindowTest, EnterAndSpacePressTheFocusedButton) {
    // Each key in turn must press Button14 while it has the focus. The legend box it opens is read
    // while it is modal, then closed.
    for (const WORD key : {static_cast<WORD>(VK_RETURN), static_cast<WORD>(VK_SPACE)}) {
        SetFocus(control("Button14"));
        MessageBoxContent shown;
        EXPECT_TRUE(whileModal(
            mainWindow(), [&] { pressKey(key); }, [&](HWND box) { shown = readMessageBox(box); }))
            << key;
        EXPECT_EQ(toUtf8(shown.text), expectations::kColourLegend) << key;
    }
    setResultsTo("old");
    SetFocus(control("Button15"));
    pressKey(VK_RETURN);
    EXPECT_EQ(resultFieldsChangedFrom("old"), expectations::allResultFields());
    // Enter in a field presses nothing.
    setResultsTo("old");
    // Enter in an edit control must leave every result field at "old".
    SetFocus(control("Edit1"));
    pressKey(VK_RETURN);
    EXPECT_EQ(resultFieldsChangedFrom("old"), std::set<std::string>{});
}
