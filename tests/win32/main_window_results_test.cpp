// The main window under wine: its fields when it opens, and what "Degat" writes into them.

#include <optional>

#include "tests/win32/main_window_fixture.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

// Checks the caption and class, the designed initial text of each field, and each control that has
// designed text. The two secondary forms exist at start-up but are not visible.
TEST_F(MainWindowTest, StartsWithInitialTexts) {
    const expectations::WindowRow& designed = expectations::windowRow("Vrel");
    EXPECT_EQ(utf8TextOf(mainWindow()), designed.caption);
    EXPECT_EQ(toUtf8(classOf(mainWindow())), designed.className);
    for (const auto& [field, shown] : expectations::initialFieldTexts())
        EXPECT_EQ(text(field), shown) << field;
    for (const expectations::ControlRow& control : expectations::kWindowControls) {
        // Controls whose designed text is empty are not compared.
        if (!control.text.empty()) {
            EXPECT_EQ(text(control.name), control.text) << control.name;
        }
    }
    EXPECT_FALSE(IsWindowVisible(program_->form5.handle()));
    EXPECT_FALSE(IsWindowVisible(program_->form6.handle()));
}

TEST_F(MainWindowTest, FieldsAreEditableOrReadOnly) {
    const auto fields = expectations::initialFieldTexts();
    std::set<std::string> editable;
    for (const expectations::InputRow& input : expectations::kInputRows)
        editable.emplace(input.field);
    // The count makes any edit control beyond the designed fields fail, even one that is not named
    // in the list.
    EXPECT_EQ(editControlsOf(mainWindow()).size(), fields.size());  // no edit control beyond the designed fields
    for (const auto& [field, shown] : fields) {
        HWND handle = control(field);
        EXPECT_EQ(classOf(handle), L"Edit") << field;
        const bool readOnly = (GetWindowLongPtrW(handle, GWL_STYLE) & ES_READONLY) != 0;
        // EXPECT_NE between the two flags: a field must be read-only exactly when it is not one of
        // the input rows.
        EXPECT_NE(readOnly, editable.count(field) == 1) << field;
    }

    // A read-only field takes no typing; an editable one accepts any text.
    SetFocus(control("Edit36"));
    // Edit36 is read-only, so the posted "9" is dropped and its "0" stays.
    for (wchar_t typed : std::wstring(L"9")) PostMessageW(control("Edit36"), WM_CHAR, typed, 1);
    processPending();
    EXPECT_EQ(text("Edit36"), "0");
    SetFocus(control("Edit2"));
    // Selecting everything first makes the typed "x y" replace the old text instead of being
    // inserted into it.
    SendMessageW(control("Edit2"), EM_SETSEL, 0, -1);
    for (wchar_t typed : std::wstring(L"x y")) PostMessageW(control("Edit2"), WM_CHAR, typed, 1);
    processPending();
    EXPECT_EQ(text("Edit2"), "x y");
}

// Every field takes 32767 characters and no more, typed or pasted (wine's own limit is lower).
TEST_F(MainWindowTest, EveryFieldTakes32767CharactersTypedOrPasted) {
    // EM_GETLIMITTEXT returns the field's character limit, which must be 32767 for every field.
    for (const auto& [field, initial] : expectations::initialFieldTexts())
        EXPECT_EQ(SendMessageW(control(field), EM_GETLIMITTEXT, 0, 0), 32767) << field;

    HWND intelligence = control("Edit1");
    SetFocus(intelligence);
    // Typed: one character short of the limit, the first key is taken and the next is not.
    SetWindowTextW(intelligence, std::wstring(32766, L'1').c_str());
    SendMessageW(intelligence, EM_SETSEL, 32766, 32766);
    for (wchar_t typed : std::wstring(L"23")) PostMessageW(intelligence, WM_CHAR, typed, 1);
    processPending();
    EXPECT_EQ(textOf(intelligence), std::wstring(32766, L'1') + L'2');

    // Pasted over the whole text: cut to the limit; into a full field: nothing.
    setClipboardText(std::wstring(40000, L'9'));
    SendMessageW(intelligence, EM_SETSEL, 0, -1);
    // Pasting 40000 nines over a selection of the whole text keeps only the first 32767.
    SendMessageW(intelligence, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(intelligence), std::wstring(32767, L'9'));
    setClipboardText(L"8");
    // The caret goes to the start of the full field with nothing selected, so the pasted "8" has
    // no room and the text is unchanged.
    SendMessageW(intelligence, EM_SETSEL, 0, 0);
    SendMessageW(intelligence, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(intelligence), std::wstring(32767, L'9'));
}

TEST_F(MainWindowTest, DegatGivesTheDefaultResults) {
    // The marker makes any result field that "Degat" fails to write keep "old", which then differs
    // from its default.
    setResultsTo("old");
    clickDegat();
    EXPECT_EQ(reports_, std::vector<std::string>{});
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        EXPECT_EQ(text(spell.minimumField), spell.defaultMinimum) << spell.displayName;
        EXPECT_EQ(text(spell.maximumField), spell.defaultMaximum) << spell.displayName;
    }
    // Results show from their first digit.
    EXPECT_EQ(LOWORD(SendMessageW(control("Edit36"), EM_CHARFROMPOS, 0, MAKELPARAM(2, 2))), 0);
}

// "Degat", pressed from the keyboard, raises the schools' hidden clicks in their order; each
// finds the focus and the mouse capture where "Degat" had them as its own click came, since a
// hidden button is never pressed.
TEST_F(MainWindowTest, DegatRaisesTheHiddenClicksInOrderAndKeepsFocusAndCapture) {
    HWND degat = control("Button15");
    std::map<HWND, std::string> hidden;
    std::vector<std::string> expected;
    for (const expectations::SchoolRunRow& run : expectations::kSchoolRuns) {
        hidden[control(run.button)] = run.button;
        expected.emplace_back(run.button);
    }
    // A snapshot of the focus and the mouse capture. The defaulted == compares both handles.
    struct Held {
        HWND focus;
        HWND capture;
        bool operator==(const Held&) const = default;
    };
    std::optional<Held> atDegat;
    std::vector<std::string> clicked, heldElsewhere, commandsSeen;
    // Only BN_CLICKED notifications count. "Degat"'s own notification stores the snapshot first;
    // each hidden button's notification is then recorded and compared with that snapshot.
    MessageSpy spy(WM_COMMAND, commandsSeen, [&](HWND, WPARAM w, LPARAM l) {
        if (HIWORD(w) != BN_CLICKED)
            return;
        const Held now{GetFocus(), GetCapture()};
        const auto button = reinterpret_cast<HWND>(l);
        if (button == degat)
            atDegat = now;
        const auto found = hidden.find(button);
        if (found == hidden.end())
            return;
        clicked.push_back(found->second);
        // A hidden click that arrives before "Degat"'s own notification has nothing to compare
        // with, so it counts as held elsewhere too.
        if (!atDegat || now != *atDegat)
            heldElsewhere.push_back(found->second);
    });
    // Click notifications reach the buttons' parents, so each distinct parent is watched. The set
    // keeps a parent shared by several buttons from being subclassed twice.
    std::set<HWND> parents{GetParent(degat)};
    for (const auto& [button, name] : hidden) parents.insert(GetParent(button));
    for (HWND parent : parents) spy.watch(parent, "a parent");

    SetFocus(degat);
    // Space on the focused button runs "Degat" from the keyboard. The capture must be released
    // again once the run ends.
    pressKey(VK_SPACE);
    ASSERT_TRUE(atDegat.has_value());
    EXPECT_EQ(atDegat->focus, degat);
    EXPECT_EQ(clicked, expected);
    EXPECT_EQ(heldElsewhere, std::vector<std::string>{});
    EXPECT_EQ(GetFocus(), degat);
    EXPECT_EQ(GetCapture(), nullptr);
    // The last result field that the run writes must hold its default, which shows the run went to
    // its end.
    const expectations::SpellRow& lastWritten = expectations::spellRowNamed("Turn undead");
    EXPECT_EQ(text(lastWritten.maximumField), lastWritten.defaultMaximum);
}

TEST_F(MainWindowTest, ChangingWisdomChangesOnlyItsSchools) {
    // Two runs on the same inputs must give identical text in every result field.
    clickDegat();
    std::map<std::string, std::string> first;
    for (const std::string& field : expectations::allResultFields()) first[field] = text(field);
    clickDegat();
    for (const auto& [field, shown] : first) EXPECT_EQ(text(field), shown) << field;

    setText("Edit2", "200");
    clickDegat();
    std::set<std::string> changed;
    for (const auto& [field, shown] : first) {
        if (text(field) != shown)
            changed.insert(field);
    }
    // With Wisdom at 200, only the fields of these three schools may differ from the first run.
    EXPECT_EQ(changed, expectations::resultFieldsOf({"Air", "Earth", "Light"}));
    EXPECT_EQ(reports_, std::vector<std::string>{});
}

TEST_F(MainWindowTest, HiddenButtonsAreNeverShownNorReached) {
    // Each hidden button must be neither visible nor a tab stop, so neither the mouse nor the
    // keyboard can reach it.
    for (std::string_view name : expectations::hiddenButtons()) {
        EXPECT_FALSE(IsWindowVisible(control(name))) << name;
        EXPECT_EQ(GetWindowLongPtrW(control(name), GWL_STYLE) & WS_TABSTOP, 0) << name;
    }
    for (const char* name : {"Button1", "Button14", "Button15"})
        EXPECT_TRUE(IsWindowVisible(control(name))) << name;
}
