// The main window under wine: its start-up state, "Degat" and its failures, the keyboard, the
// menu, the help messages, the tooltips, the colours and fonts, the containers and the scroll
// bars, all driven with real messages through the program's own message loop.

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <set>

#include "forms/main_window_form.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/message_loop.h"
#include "tests/win32/program_fixture.h"
#include "tests/result_fields.h"
#include "calc/runs.h"
#include "ui/win32/wide_text.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;
using vrel::testing::resultFieldsOf;

namespace {

// Reads the class name into a 64-character buffer. The buffer starts zeroed, so a failed call
// gives an empty string, and a longer name is cut.
std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Records the messages of the given kind that a window receives, in order, by its name.
class MessageSpy {
  public:
    // Holds a reference to the caller's vector, so that vector must outlive the spy. Nothing is
    // recorded until watch is called for a window.
    MessageSpy(UINT message, std::vector<std::string>& seen) : message_(message), seen_(seen) {}
    // Removes the subclass from each watched window, using the same callback and id, so no window
    // calls back into a destroyed spy.
    ~MessageSpy() {
        for (const auto& [window, name] : names_) RemoveWindowSubclass(window, spy, 0);
    }
    // Subclasses with id 0 and this spy as reference data. Watching the same window again only
    // replaces its name, because the callback and id match.
    void watch(HWND window, std::string name) {
        names_[window] = std::move(name);
        SetWindowSubclass(window, spy, 0, reinterpret_cast<DWORD_PTR>(this));
    }

  private:
    // Recovers the spy from the reference data and records the window's name when the message kind
    // matches. Every message, matched or not, is passed on through DefSubclassProc, so the window
    // behaves as if unwatched.
    static LRESULT CALLBACK spy(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                DWORD_PTR data) {
        auto* self = reinterpret_cast<MessageSpy*>(data);
        if (message == self->message_)
            self->seen_.push_back(self->names_[window]);
        return DefSubclassProc(window, message, w, l);
    }

    UINT message_;
    // Refers to the caller's vector; the spy only appends to it.
    std::vector<std::string>& seen_;
    // Each watched window's name, and also the list of windows the destructor unsubclasses.
    std::map<HWND, std::string> names_;
};

// A timer callback that ends any menu loop in progress, so a menu opened from the keyboard cannot
// hold the test.
void CALLBACK endMenu(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

}  // namespace

class MainWindowTest : public ProgramTest {
  protected:
    // Writes the marker into both result fields of each spell, so a later comparison shows which
    // fields a run wrote.
    void setResultsTo(std::string_view marker) const {
        for (const Spell& spell : kSpells) {
            setText(spell.minimumField, marker);
            setText(spell.maximumField, marker);
        }
    }
    // Returns the result fields whose text differs from the marker; an empty set means nothing was
    // written. With two fields per spell, a complete run gives 2 * kSpellCount names.
    std::set<std::string> resultFieldsChangedFrom(std::string_view marker) const {
        std::set<std::string> changed;
        for (const Spell& spell : kSpells) {
            for (std::string_view field : {spell.minimumField, spell.maximumField}) {
                if (text(field) != marker)
                    changed.emplace(field);
            }
        }
        return changed;
    }
    // Button15 is the "Degat" button, as the headings check below shows.
    void clickDegat() const { click(control("Button15")); }
};

TEST_F(MainWindowTest, StartsWithInitialTexts) {
    EXPECT_EQ(textOf(mainWindow()), L"Vrel Thaumix");
    EXPECT_EQ(classOf(mainWindow()), L"TVrel");
    for (const InputField& input : kInputFields) EXPECT_EQ(text(input.field), input.initialText);
    // Each result field starts at "0", so none differs from that marker.
    EXPECT_EQ(resultFieldsChangedFrom("0"), std::set<std::string>{});
    const std::pair<const char*, const char*> headings[] = {{"Edit6", "Intelligence"},
                                                            {"Edit29", "Lumiere"},
                                                            {"Edit32", "Necro"},
                                                            {"Edit20", "Ennemi"},
                                                            {"Edit144", "Degat max"},
                                                            {"GroupBox8", "Necromancie"},
                                                            {"GroupBox2", "Puissance/Resistance"},
                                                            {"Edit3", "Fire dart"},
                                                            {"Button15", "Degat"}};
    for (const auto& [name, shown] : headings) EXPECT_EQ(text(name), shown) << name;
    // The two secondary forms exist at start-up but stay hidden until asked for.
    EXPECT_FALSE(IsWindowVisible(program_->form5.handle()));
    EXPECT_FALSE(IsWindowVisible(program_->form6.handle()));
}

TEST_F(MainWindowTest, FieldsAreEditableOrReadOnly) {
    std::set<std::string> editable;
    for (const InputField& input : kInputFields) editable.emplace(input.field);
    // Counts the controls of class Edit; labels and buttons in the form are skipped.
    int fields = 0;
    for (const forms::Control& control : forms::mainWindowForm().controls) {
        HWND handle = this->control(control.name);
        if (classOf(handle) != L"Edit")
            continue;
        ++fields;
        const bool readOnly = (GetWindowLongPtrW(handle, GWL_STYLE) & ES_READONLY) != 0;
        // A field must be read-only exactly when it is not one of the input fields.
        EXPECT_NE(readOnly, editable.count(std::string(control.name)) == 1) << control.name;
    }
    // The form must yield exactly 145 edit controls.
    EXPECT_EQ(fields, 145);

    // A read-only field takes no typing; an editable one accepts any text.
    SetFocus(control("Edit36"));
    for (wchar_t typed : std::wstring(L"9")) PostMessageW(control("Edit36"), WM_CHAR, typed, 1);
    processPending();
    EXPECT_EQ(text("Edit36"), "0");
    SetFocus(control("Edit2"));
    SendMessageW(control("Edit2"), EM_SETSEL, 0, -1);
    for (wchar_t typed : std::wstring(L"x y")) PostMessageW(control("Edit2"), WM_CHAR, typed, 1);
    processPending();
    EXPECT_EQ(text("Edit2"), "x y");
}

TEST_F(MainWindowTest, DegatGivesTheCalculationsResults) {
    // The expected results come from running the calculation directly into a FieldStore,
    // independent of the window, and each field is then compared with it.
    FieldStore expected;
    runAllSchools(expected);
    setResultsTo("old");
    clickDegat();
    EXPECT_EQ(reports_, std::vector<std::string>{});
    // Both result fields of each spell must match, so a field that "Degat" did not write would
    // still read "old".
    for (const Spell& spell : kSpells) {
        EXPECT_EQ(text(spell.minimumField), expected.text(spell.minimumField)) << spell.displayName;
        EXPECT_EQ(text(spell.maximumField), expected.text(spell.maximumField)) << spell.displayName;
    }
    // Results show from their first digit.
    EXPECT_EQ(LOWORD(SendMessageW(control("Edit36"), EM_CHARFROMPOS, 0, MAKELPARAM(2, 2))), 0);
}

// Spies on BM_CLICK at the six hidden buttons themselves. The expected order puts Button9 last,
// not in numeric order.
TEST_F(MainWindowTest, DegatRaisesTheHiddenClicksInOrderAndKeepsTheFocus) {
    std::vector<std::string> clicked;
    MessageSpy spy(BM_CLICK, clicked);
    for (const char* name : {"Button2", "Button5", "Button7", "Button9", "Button11", "Button13"})
        spy.watch(control(name), name);
    // Space on the focused "Degat" runs it from the keyboard; afterwards the focus must still be
    // on "Degat".
    SetFocus(control("Button15"));
    pressKey(VK_SPACE);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button2", "Button5", "Button7", "Button11",
                                                 "Button13", "Button9"}));
    EXPECT_EQ(GetFocus(), control("Button15"));
    // With the initial inputs, Edit110 must read "23" once the run has ended.
    EXPECT_EQ(text("Edit110"), "23");
}

TEST_F(MainWindowTest, ChangingWisdomChangesOnlyItsSchools) {
    clickDegat();
    std::map<std::string, std::string> first;
    for (const Spell& spell : kSpells) {
        // Records both result fields of each spell after a first run.
        first[std::string(spell.minimumField)] = text(spell.minimumField);
        first[std::string(spell.maximumField)] = text(spell.maximumField);
    }
    // A second run with the same inputs must reproduce every field.
    clickDegat();
    for (const auto& [field, shown] : first) EXPECT_EQ(text(field), shown) << field;

    // Only Wisdom changes before the third run.
    setText("Edit2", "200");
    clickDegat();
    std::set<std::string> changed;
    for (const auto& [field, shown] : first) {
        if (text(field) != shown)
            changed.insert(field);
    }
    EXPECT_EQ(changed, resultFieldsOf({School::Air, School::Earth, School::Light}));
    EXPECT_EQ(reports_, std::vector<std::string>{});
}

// One failing run: name becomes the test's name, inputs are typed into their fields, written lists
// the result fields expected to change before the failure, and message is the one report expected.
struct FailureCase {
    const char* name;
    std::map<std::string, std::string> inputs;
    std::set<std::string> written;
    std::string message;
};

// Makes gtest print only the case's name when it shows a parameter.
void PrintTo(const FailureCase& row, std::ostream* out) {
    *out << row.name;
}

class FailureTest : public MainWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, EndsTheRunLeavesTheFieldsWrittenAndIsReportedOnce) {
    const FailureCase& failure = GetParam();
    const std::string marker = "old";
    // The marker goes in first, then the inputs, so only fields the run writes lose "old".
    setResultsTo(marker);
    for (const auto& [field, typed] : failure.inputs) setText(field, typed);
    clickDegat();

    // Exactly one report, carrying the message that ends the run.
    EXPECT_EQ(reports_, std::vector<std::string>{failure.message});
    // Fields written before the failure keep their new text; those after it keep the marker.
    EXPECT_EQ(resultFieldsChangedFrom(marker), failure.written);
    // Each typed input is left exactly as typed.
    for (const auto& [field, typed] : failure.inputs) EXPECT_EQ(text(field), typed);
    EXPECT_TRUE(IsWindowVisible(mainWindow()));

    // Corrected, the next "Degat" gives fresh results everywhere and reports nothing more.
    for (const InputField& input : kInputFields) setText(input.field, input.initialText);
    setResultsTo(marker);
    clickDegat();
    // No new report is added by the corrected run.
    EXPECT_EQ(reports_.size(), 1u);
    // The corrected run writes both fields of every spell.
    EXPECT_EQ(resultFieldsChangedFrom(marker).size(), 2 * kSpellCount);
}

// The result fields of these six schools. The cases that use it expect all of them written and
// none of Light's.
std::set<std::string> beforeLight() {
    return resultFieldsOf({School::Arcane, School::Fire, School::Water, School::Air, School::Earth,
                           School::Necromancy});
}

// The same six schools plus Edit107, for the case where one more field is written before the
// failure.
std::set<std::string> withLightMinimum() {
    std::set<std::string> fields = beforeLight();
    fields.insert("Edit107");
    return fields;
}

// The messages are held as UTF-8 to match toUtf8 of the reports. The integer message is prefixed
// at each use with the quoted input, as in "'abc' " + kNotAnInteger.
const std::string kNotAnInteger = "n'est pas une valeur enti\xC3\xA8re correcte.";
const std::string kByZero = "Division par z\xC3\xA9ro en virgule flottante.";
const std::string kInvalid = "Op\xC3\xA9ration en virgule flottante incorrecte.";

// One zero in Edit22 gives the division-by-zero message, while zeros in both Edit21 and Edit22
// give the invalid-operation message; both stop after the Arcane and Fire fields.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, FailureTest,
    ::testing::Values(
        FailureCase{"IntelligenceAbc", {{"Edit1", "abc"}}, {}, "'abc' " + kNotAnInteger},
        FailureCase{"WaterResistanceZero",
                    {{"Edit22", "0"}},
                    resultFieldsOf({School::Arcane, School::Fire}),
                    kByZero},
        FailureCase{"WaterPowerAndResistanceZero",
                    {{"Edit21", "0"}, {"Edit22", "0"}},
                    resultFieldsOf({School::Arcane, School::Fire}),
                    kInvalid},
        FailureCase{"EarthPowerWithASpace",
                    {{"Edit27", "100 "}},
                    resultFieldsOf({School::Arcane, School::Fire, School::Water, School::Air}),
                    "'100 ' " + kNotAnInteger},
        FailureCase{"LevelEmpty", {{"Edit112", ""}}, beforeLight(), "'' " + kNotAnInteger},
        FailureCase{"LevelMinusTen", {{"Edit112", "-10"}}, beforeLight(), kByZero},
        FailureCase{"LightMaximumOutOfRange",
                    {{"Edit2", "2147483536"}, {"Edit112", "-9"}, {"Edit30", "64"}, {"Edit31", "1"}},
                    withLightMinimum(),
                    kInvalid}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

// The program's own reporter: an error box over the main window, captioned with the title, the
// user's text shown as typed, and the window answering again once it is closed.
TEST_F(MainWindowTest, FailureShowsAnErrorBox) {
    // Replaces the carrier's reporter with one that shows the error box over the main window, so
    // this failure goes through the real box.
    program_->carrier.setReporter(
        [this](const forms::FailureReport& failure) { showErrorMessage(mainWindow(), failure); });
    // The leading "&" would mark an access key in a plain label. textShownAsIs checks that the box
    // shows it literally.
    setText("Edit1", "&abc");
    MessageBoxContent shown;
    bool mainTookInput = true;
    // whileModal must return true. Its callback reads the box and whether the main window is
    // enabled while the box is open.
    ASSERT_TRUE(whileModal(
        mainWindow(), [this] { clickDegat(); },
        [&](HWND box) {
            shown = readMessageBox(box);
            mainTookInput = IsWindowEnabled(mainWindow()) != FALSE;
        }));
    EXPECT_EQ(shown.caption, applicationTitle());
    EXPECT_EQ(toUtf8(shown.text), "'&abc' " + kNotAnInteger);
    EXPECT_TRUE(shown.textShownAsIs);
    EXPECT_EQ(shown.iconKind, L"error");
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    // Disabled while the box is open, the main window is enabled again once the box is closed.
    EXPECT_FALSE(mainTookInput);
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));

    // With a valid Intelligence, the next run ends normally and Edit142 reads "35".
    setText("Edit1", "25");
    clickDegat();
    EXPECT_EQ(text("Edit142"), "35");
}

TEST_F(MainWindowTest, TabOrderAcrossTheGroups) {
    EXPECT_EQ(GetFocus(), control("Edit1"));
    const DWORD selection = static_cast<DWORD>(SendMessageW(control("Edit1"), EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    // Edit1 opens with a two-character text, wholly selected: from 0 to 2.
    EXPECT_EQ(HIWORD(selection), 2);

    // The form's order, which the forms' own tests hold to the designed one.
    const std::vector<std::string_view> sequence = forms::tabSequence(forms::mainWindowForm());
    // The form's order as strings, so it can be compared with the names reached.
    const std::vector<std::string> expected(sequence.begin(), sequence.end());

    std::vector<std::string> reached;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        HWND focus = GetFocus();
        // Maps the focused handle back to its form control; null means the focus is on a window
        // the form does not hold.
        const forms::Control* control = program_->vrel.controlOf(focus);
        ASSERT_NE(control, nullptr) << "after " << step << " steps";
        reached.emplace_back(control->name);
        if (classOf(focus) == L"Edit") {
            const auto entered = static_cast<DWORD>(SendMessageW(focus, EM_GETSEL, 0, 0));
            EXPECT_EQ(LOWORD(entered), 0) << control->name;
            // An edit control reached by Tab must have its whole text selected: from 0 to its
            // length.
            EXPECT_EQ(HIWORD(entered), GetWindowTextLengthW(focus)) << control->name;
        }
        pressKey(VK_TAB);
    }
    EXPECT_EQ(reached, expected);
    // After one press per stop, the focus has come round to Edit1 again.
    EXPECT_EQ(GetFocus(), control("Edit1"));  // round the window and back

    // Shift is held only around the Tab press, so Tab goes backwards from Edit1 to the last stop,
    // Edit145.
    holdShift(true);
    pressKey(VK_TAB);
    holdShift(false);
    EXPECT_EQ(GetFocus(), control("Edit145"));
}

TEST_F(MainWindowTest, KeyboardEntrySelectsMouseEntryPlacesTheCaret) {
    HWND wisdom = control("Edit2");
    setText("Edit2", "12345");
    RECT client{};
    GetClientRect(wisdom, &client);
    // The click lands 8 pixels right of the middle, so the caret sits inside the text with nothing
    // selected.
    click(wisdom, {client.right / 2 + 8, client.bottom / 2});
    EXPECT_EQ(GetFocus(), wisdom);
    DWORD selection = static_cast<DWORD>(SendMessageW(wisdom, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), HIWORD(selection));  // no selection
    EXPECT_GT(LOWORD(selection), 0);                  // the caret where clicked

    pressKey(VK_TAB);
    // Tab from Edit2 reaches Edit6; Shift+Tab comes back to Edit2.
    EXPECT_EQ(GetFocus(), control("Edit6"));
    holdShift(true);
    pressKey(VK_TAB);
    holdShift(false);
    selection = static_cast<DWORD>(SendMessageW(wisdom, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    // Coming back by keyboard selects the whole text: 5 is the length of "12345".
    EXPECT_EQ(HIWORD(selection), 5);
    // With all five characters selected, "40" replaces them.
    for (wchar_t typed : std::wstring(L"40")) PostMessageW(wisdom, WM_CHAR, typed, 1);
    processPending();
    EXPECT_EQ(text("Edit2"), "40");
}

TEST_F(MainWindowTest, HiddenButtonsAreNeverShownNorReached) {
    // The thirteen buttons that must stay hidden and out of the Tab order.
    for (const char* name :
         {"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
          "Button10", "Button11", "Button12", "Button13", "Button16"}) {
        EXPECT_FALSE(IsWindowVisible(control(name))) << name;
        EXPECT_EQ(GetWindowLongPtrW(control(name), GWL_STYLE) & WS_TABSTOP, 0) << name;
    }
    // The only three buttons that must be visible.
    for (const char* name : {"Button1", "Button14", "Button15"})
        EXPECT_TRUE(IsWindowVisible(control(name))) << name;
}

struct ButtonMessage {
    // The button's name, and the message text its click must show.
    const char* button;
    std::string_view text;
};

// Makes gtest print only the button's name when it shows a parameter.
void PrintTo(const ButtonMessage& row, std::ostream* out) {
    *out << row.button;
}

class HelpMessageTest : public MainWindowTest,
                        public ::testing::WithParamInterface<ButtonMessage> {};

// The visible buttons are clicked; the hidden ones, which no user can reach, get the BM_CLICK
// that the program itself would send them.
TEST_P(HelpMessageTest, ShowsItsMessageInAPlainBox) {
    HWND button = control(GetParam().button);
    MessageBoxContent shown;
    ASSERT_TRUE(whileModal(
        mainWindow(),
        [&] {
            // A hidden button cannot be clicked with the mouse, so it is sent BM_CLICK instead.
            if (IsWindowVisible(button))
                click(button);
            else
                SendMessageW(button, BM_CLICK, 0, 0);
        },
        [&](HWND box) { shown = readMessageBox(box); }));
    EXPECT_EQ(toUtf8(shown.text), GetParam().text);
    EXPECT_EQ(shown.caption, applicationTitle());
    // A plain box: no icon and a single OK button. No failure report may be made.
    EXPECT_FALSE(shown.hasIcon);
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(reports_, std::vector<std::string>{});
}

// Eight buttons show the colour legend and Button1 shows the power help. The button's name becomes
// the test's name.
INSTANTIATE_TEST_SUITE_P(MainWindow, HelpMessageTest,
                         ::testing::Values(ButtonMessage{"Button14", forms::kColourLegend},
                                           ButtonMessage{"Button3", forms::kColourLegend},
                                           ButtonMessage{"Button4", forms::kColourLegend},
                                           ButtonMessage{"Button6", forms::kColourLegend},
                                           ButtonMessage{"Button8", forms::kColourLegend},
                                           ButtonMessage{"Button10", forms::kColourLegend},
                                           ButtonMessage{"Button12", forms::kColourLegend},
                                           ButtonMessage{"Button16", forms::kColourLegend},
                                           ButtonMessage{"Button1", forms::kPowerHelp}),
                         [](const ::testing::TestParamInfo<ButtonMessage>& row) {
                             return std::string(row.param.button);
                         });

TEST_F(MainWindowTest, EnterAndSpacePressTheFocusedButton) {
    for (const WORD key : {static_cast<WORD>(VK_RETURN), static_cast<WORD>(VK_SPACE)}) {
        SetFocus(control("Button14"));
        MessageBoxContent shown;
        EXPECT_TRUE(whileModal(
            mainWindow(), [&] { pressKey(key); }, [&](HWND box) { shown = readMessageBox(box); }))
            << key;
        // Both keys must open the same legend box.
        EXPECT_EQ(toUtf8(shown.text), forms::kColourLegend) << key;
    }
    setResultsTo("old");
    SetFocus(control("Button15"));
    pressKey(VK_RETURN);
    // Enter on "Degat" runs it, rewriting both fields of every spell.
    EXPECT_EQ(resultFieldsChangedFrom("old").size(), 2 * kSpellCount);
    // Enter in a field presses nothing.
    setResultsTo("old");
    SetFocus(control("Edit1"));
    pressKey(VK_RETURN);
    // Enter in an edit control presses no button, so every result field keeps "old".
    EXPECT_EQ(resultFieldsChangedFrom("old"), std::set<std::string>{});
}

TEST_F(MainWindowTest, MenuWithAccessKeysAndNoShortcuts) {
    HMENU bar = GetMenu(mainWindow());
    ASSERT_NE(bar, nullptr);
    // Reads an item's caption by position into a 64-character buffer.
    const auto caption = [](HMENU menu, int position) {
        wchar_t shown[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(position), shown, 64, MF_BYPOSITION);
        return std::wstring(shown);
    };
    // Exactly two menus. The "&" marks the access key, and a caption without a tab shows no
    // shortcut key.
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(caption(bar, 0), L"&Fichier");
    EXPECT_EQ(caption(bar, 1), L"?");
    HMENU file = GetSubMenu(bar, 0);
    HMENU help = GetSubMenu(bar, 1);
    ASSERT_EQ(GetMenuItemCount(file), 1);
    ASSERT_EQ(GetMenuItemCount(help), 2);
    EXPECT_EQ(caption(file, 0), L"&Quitter");  // no tab: no shortcut key shown
    EXPECT_EQ(caption(help, 0), L"&Aide");
    EXPECT_EQ(caption(help, 1), L"&Copyright");
    // Each item carries the id that the window maps its command to.
    EXPECT_EQ(GetMenuItemID(file, 0), TVrel::menuId(forms::MenuCommand::Quit));
    EXPECT_EQ(GetMenuItemID(help, 0), TVrel::menuId(forms::MenuCommand::ShowHelpWindow));
    EXPECT_EQ(GetMenuItemID(help, 1), TVrel::menuId(forms::MenuCommand::ShowAboutWindow));

    // Alt+F opens "Fichier" from the keyboard.
    std::vector<std::string> opened;
    {
        // Counts WM_INITMENUPOPUP at the main window, which is sent as the popup is about to open.
        MessageSpy spy(WM_INITMENUPOPUP, opened);
        spy.watch(mainWindow(), "menu");
        // A thread timer with no window: its callback runs from inside the menu's own message loop
        // and ends that loop after 300 ms, so processFor(500) returns with the menu closed.
        const UINT_PTR closer = SetTimer(nullptr, 0, 300, endMenu);
        HWND focus = GetFocus();
        // The key-down's lParam has a repeat count of 1 and the context bit for Alt held. The
        // key-up also sets the previous-state and transition bits.
        PostMessageW(focus, WM_SYSKEYDOWN, 'F', 0x20000001);
        PostMessageW(focus, WM_SYSKEYUP, 'F', static_cast<LPARAM>(0xE0000001u));
        processFor(500);
        // The timer may already have fired; killing it keeps it from ending a later menu.
        KillTimer(nullptr, closer);
    }
    // Exactly one popup opened, so Alt+F opened "Fichier" once.
    EXPECT_EQ(opened, std::vector<std::string>{"menu"});
}

struct ModalWindowCase {
    // The command that opens the window, and its class, caption and outer rectangle.
    forms::MenuCommand command;
    const wchar_t* className;
    const wchar_t* caption;
    forms::Rect outer;
};

// Makes gtest print the window's caption when it shows a parameter.
void PrintTo(const ModalWindowCase& row, std::ostream* out) {
    *out << toUtf8(row.caption);
}

class ModalWindowTest : public MainWindowTest,
                        public ::testing::WithParamInterface<ModalWindowCase> {};

TEST_P(ModalWindowTest, MenuOpensItModallyTwiceAlike) {
    const ModalWindowCase& expected = GetParam();
    HWND first = nullptr;
    for (int time = 0; time < 2; ++time) {  // shown again, not re-created
        HWND shown = nullptr;
        std::wstring caption, className;
        RECT outer{};
        bool mainTookInput = true;
        // While the window is open from the menu, the callback reads its handle, caption, class
        // and outer rectangle, and whether the main window is enabled.
        ASSERT_TRUE(whileOpenFromMenu(expected.command, [&](HWND modal) {
            shown = modal;
            caption = textOf(modal);
            className = classOf(modal);
            GetWindowRect(modal, &outer);
            mainTookInput = IsWindowEnabled(mainWindow()) != FALSE;
        }));
        if (time == 0)
            first = shown;
        // The same handle both times: closing hides the window without destroying it.
        EXPECT_EQ(shown, first);
        EXPECT_EQ(caption, expected.caption);
        EXPECT_EQ(className, expected.className);
        // forms::Rect holds a width and a height, so right and bottom are turned into sizes before
        // comparing.
        EXPECT_EQ(outer.left, expected.outer.left);
        EXPECT_EQ(outer.top, expected.outer.top);
        EXPECT_EQ(outer.right - outer.left, expected.outer.width);
        EXPECT_EQ(outer.bottom - outer.top, expected.outer.height);
        // While the window is open the main window takes no input. Once it is closed, the window
        // is hidden but still exists, and the main window is enabled and active again.
        EXPECT_FALSE(mainTookInput);
        EXPECT_FALSE(IsWindowVisible(shown));
        EXPECT_TRUE(IsWindow(shown));
        EXPECT_TRUE(IsWindowEnabled(mainWindow()));
        EXPECT_EQ(GetActiveWindow(), mainWindow());
    }
    EXPECT_EQ(reports_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ModalWindowTest,
    ::testing::Values(
        ModalWindowCase{
            forms::MenuCommand::ShowHelpWindow, L"TForm6", L"Aide", {403, 284, 321, 243}},
        ModalWindowCase{
            forms::MenuCommand::ShowAboutWindow, L"TForm5", L"Copyright", {403, 329, 321, 179}}),
    [](const ::testing::TestParamInfo<ModalWindowCase>& row) {
        // The command picks the test's name.
        return row.param.command == forms::MenuCommand::ShowHelpWindow ? "Aide" : "Copyright";
    });

TEST_F(MainWindowTest, QuitterEndsTheLoopWithCodeZero) {
    PostMessageW(mainWindow(), WM_COMMAND, TVrel::menuId(forms::MenuCommand::Quit), 0);
    // processPending reports whether a quit message was posted and its code.
    const Quit quit = processPending();
    EXPECT_TRUE(quit.posted);
    EXPECT_EQ(quit.code, 0);
    EXPECT_EQ(program_->vrel.handle(), nullptr);
    EXPECT_EQ(program_->form5.handle(), nullptr);  // owned by the main window, gone with it
}

TEST_F(MainWindowTest, CloseBoxEndsTheProgramsLoop) {
    // The close box goes through WM_SYSCOMMAND. The program's own loop must end with code 0, and
    // the main window's handle must be cleared.
    PostMessageW(mainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    PostMessageW(nullptr, WM_NULL, 0, 0);
    EXPECT_EQ(runMessageLoop(), 0);
    EXPECT_EQ(program_->vrel.handle(), nullptr);
}

TEST_F(MainWindowTest, TooltipsOnSpellNamesOnly) {
    HWND tips = program_->vrel.tooltips();
    std::map<HWND, std::string> expected;
    // Exactly one tool is expected per spell name field, with its tooltip name, and no other tool.
    for (const Spell& spell : kSpells)
        expected[control(spell.nameField)] = std::string(spell.tooltipName);
    std::map<HWND, std::string> tools;
    const auto count = static_cast<UINT>(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0));
    for (UINT index = 0; index < count; ++index) {
        wchar_t shown[128] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // lpszText points at a buffer, so TTM_ENUMTOOLSW copies the tool's text into it (128
        // characters).
        tool.lpszText = shown;
        ASSERT_TRUE(SendMessageW(tips, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool)));
        // Each tool's uId is read as the handle of the control it covers.
        tools[reinterpret_cast<HWND>(tool.uId)] = toUtf8(shown);
    }
    EXPECT_EQ(tools, expected);
    // The tooltip must appear after kTooltipWakeUpMs and stay for kTooltipShownMs, with no reshow
    // delay.
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0), forms::kTooltipWakeUpMs);
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), forms::kTooltipShownMs);
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 0);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The tooltip's font must match the system's status font in face and height.
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(tips, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), metrics.lfStatusFont.lfFaceName);
    EXPECT_EQ(font.lfHeight, metrics.lfStatusFont.lfHeight);

    // The mouse resting on "Fire dart" shows its French name; on its result field, nothing.
    moveMouseOnto(control("Edit3"));
    // Waits until the tooltip for Edit3 is shown.
    ASSERT_TRUE(processUntil([&] { return IsWindowVisible(tips) != FALSE; }));
    TTTOOLINFOW current{};
    current.cbSize = sizeof current;
    wchar_t shown[128] = {};
    current.lpszText = shown;
    // TTM_GETCURRENTTOOLW names the tool being shown: it must be Edit3, with its text.
    ASSERT_TRUE(SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)));
    EXPECT_EQ(reinterpret_cast<HWND>(current.uId), control("Edit3"));
    EXPECT_EQ(toUtf8(shown), "Dard de feu");
    moveMouseOnto(control("Edit36"));
    // On a result field, which has no tool, the tip hides. After a further 800 ms it must still be
    // hidden, so it does not reappear there.
    EXPECT_TRUE(processUntil([&] { return IsWindowVisible(tips) == FALSE; }));
    processFor(800);
    EXPECT_FALSE(IsWindowVisible(tips));
}

TEST_F(MainWindowTest, FieldsInTheirColoursAndFonts) {
    HDC dc = CreateCompatibleDC(nullptr);
    // Sends the parent the colour message it would receive when painting the field:
    // WM_CTLCOLORSTATIC for a read-only edit control, WM_CTLCOLOREDIT otherwise. The brush and
    // background must be the window colour, and the text colour set into the DC is returned.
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
    for (const Spell& spell : kSpells) {
        // A spell's name is red or green according to its colour; its result fields use the
        // ordinary window text colour.
        const COLORREF expected =
            spell.colour == SpellColour::Red ? RGB(255, 0, 0) : RGB(0, 128, 0);
        EXPECT_EQ(askColours(spell.nameField), expected) << spell.displayName;
        EXPECT_EQ(askColours(spell.minimumField), GetSysColor(COLOR_WINDOWTEXT));
    }
    EXPECT_EQ(askColours("Edit1"), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(askColours("Edit6"), GetSysColor(COLOR_WINDOWTEXT));
    DeleteDC(dc);

    // The LOGFONT height of a control's font. A negative value gives the character height in
    // pixels, so 11 scaled becomes -scale(11).
    const auto heightOf = [&](std::string_view name) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(name), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        return font.lfHeight;
    };
    // The window's scale turns design sizes into pixels at the screen's density.
    const Scale scale = program_->vrel.scale();
    EXPECT_EQ(heightOf("Edit3"), -scale(11));
    EXPECT_EQ(heightOf("GroupBox1"), -scale(11));
    EXPECT_EQ(heightOf("Label1"), -scale(13));
}

TEST_F(MainWindowTest, EverySpellNameFitsItsField) {
    for (const Spell& spell : kSpells) {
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
        // The name's width in the field's own font must fit the client width less the left (low
        // word) and right (high word) margins.
        EXPECT_LE(size.cx, client.right - LOWORD(margins) - HIWORD(margins)) << spell.displayName;
    }
}

// Each group box is the real parent of its controls, placed relative to it as the form gives
// them; everything at the screen's density.
TEST_F(MainWindowTest, ControlsLieInTheirContainersAtTheirPlaces) {
    const Scale scale = program_->vrel.scale();
    for (const forms::Control& control : forms::mainWindowForm().controls) {
        HWND handle = this->control(control.name);
        const HWND container =
            control.parent.empty() ? program_->vrel.surface() : this->control(control.parent);
        EXPECT_EQ(GetParent(handle), container) << control.name;
        const RECT place = placeInParent(handle);
        const RECT designed = scale.rect(control.rect);
        EXPECT_EQ(place.left, designed.left) << control.name;
        EXPECT_EQ(place.top, designed.top) << control.name;
        // A label is sized to its text, so only its left and top are checked.
        if (control.kind != forms::ControlKind::Label) {
            EXPECT_EQ(place.right, designed.right) << control.name;
            EXPECT_EQ(place.bottom, designed.bottom) << control.name;
        }
        if (control.kind == forms::ControlKind::Group) {
            // WS_EX_CONTROLPARENT lets Tab navigation go into the group box's children.
            EXPECT_NE(GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0);
        }
    }
}

TEST_F(MainWindowTest, OpensAtItsOuterPlaceAndSizeWithEverythingInView) {
    const Scale scale = program_->vrel.scale();
    RECT outer{};
    GetWindowRect(mainWindow(), &outer);
    // The window's outer rectangle must match the form's, scaled to the screen's density.
    const RECT designed = scale.rect(forms::mainWindowForm().outer);
    EXPECT_EQ(outer.left, designed.left);
    EXPECT_EQ(outer.top, designed.top);
    EXPECT_EQ(outer.right - outer.left, designed.right - designed.left);
    EXPECT_EQ(outer.bottom - outer.top, designed.bottom - designed.top);
    const LONG_PTR style = GetWindowLongPtrW(mainWindow(), GWL_STYLE);
    // At the designed size the window shows no scroll bars, but it can be resized, maximised and
    // minimised.
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0);
    EXPECT_NE(style & WS_THICKFRAME, 0);
    EXPECT_NE(style & WS_MAXIMIZEBOX, 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
    RECT client{};
    GetClientRect(mainWindow(), &client);
    // Converts the client rectangle's two corners to screen coordinates, so it can be compared
    // with GetWindowRect.
    MapWindowPoints(mainWindow(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (const char* name : {"Label1", "GroupBox7", "GroupBox5", "GroupBox9", "Button15"}) {
        RECT shown{};
        GetWindowRect(control(name), &shown);
        RECT inside{};
        // A control is wholly in view when its intersection with the client area equals its own
        // rectangle.
        IntersectRect(&inside, &shown, &client);
        EXPECT_TRUE(EqualRect(&inside, &shown)) << name;
    }
}

TEST_F(MainWindowTest, ScrollsWhenSmallerThanItsControls) {
    const Scale scale = program_->vrel.scale();
    // Shrinking below the controls' extent must add both scroll bars.
    SetWindowPos(mainWindow(), nullptr, 0, 0, scale(400), scale(300),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    processPending();
    LONG_PTR style = GetWindowLongPtrW(mainWindow(), GWL_STYLE);
    EXPECT_NE(style & WS_HSCROLL, 0);
    EXPECT_NE(style & WS_VSCROLL, 0);

    // Scrolled to the end, the copyright notice, the last control, comes into view.
    PostMessageW(mainWindow(), WM_HSCROLL, SB_BOTTOM, 0);
    // Both bars go to their end, which must bring Label1, the last control, wholly into view.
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
    // One line up moves Label1 down on the screen.
    EXPECT_GT(label.top, before.top);
    // Label1's place in its parent is unchanged, so scrolling moves the surface, not the controls
    // on it.
    EXPECT_EQ(placeInParent(control("Label1")).top, scale(376));  // still in place on its surface

    // From Intelligence at the top left, Shift+Tab goes round to the last Arcane field, at the
    // bottom right, out of view: it comes into view; Tab brings Intelligence back.
    PostMessageW(mainWindow(), WM_HSCROLL, SB_TOP, 0);
    PostMessageW(mainWindow(), WM_VSCROLL, SB_TOP, 0);
    // Scrolled back to the top left before the focus is set on Edit1.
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
    holdShift(true);
    pressKey(VK_TAB);
    holdShift(false);
    // Shift+Tab from Edit1 wraps round to Edit145. The window must scroll it into view, which
    // takes Edit1 out of view.
    ASSERT_EQ(GetFocus(), control("Edit145"));
    EXPECT_TRUE(inView("Edit145"));
    EXPECT_FALSE(inView("Edit1"));
    pressKey(VK_TAB);
    // Tab from Edit145 wraps round to Edit1, which must scroll back into view.
    ASSERT_EQ(GetFocus(), control("Edit1"));
    EXPECT_TRUE(inView("Edit1"));

    // Large again, no bar and nothing scrolled away.
    const RECT designed = scale.rect(forms::mainWindowForm().outer);
    // Back at the designed size, both bars must go and the surface must return to the origin.
    SetWindowPos(mainWindow(), nullptr, 0, 0, designed.right - designed.left,
                 designed.bottom - designed.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    processPending();
    style = GetWindowLongPtrW(mainWindow(), GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0);
    EXPECT_EQ(placeInParent(program_->vrel.surface()).left, 0);
    EXPECT_EQ(placeInParent(program_->vrel.surface()).top, 0);
}
