// The forms as described, without a window: the fields the runs use, the places, the Tab order,
// the menu's access keys, the title rule, the carrying of failures across raised clicks, the
// isolation of typed text, the texts around the forms and the fields' limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/failure.h"
#include "calc/runs.h"
#include "forms/application_title.h"
#include "forms/box_copy_text.h"
#include "forms/failure_carrier.h"
#include "forms/front_end_texts.h"
#include "forms/handlers.h"
#include "forms/main_window_form.h"
#include "forms/menu.h"
#include "forms/static_window_forms.h"
#include "forms/text_direction.h"
#include "tests/expectations/accessible_fields.h"
#include "tests/expectations/lookups.h"

namespace vrel::forms {
namespace {

using vrel::expectations::resultFieldsOf;

// The three forms that the form-wide tests walk in turn: the main, help and About windows.
std::vector<const Form*> allForms() {
    return {&mainWindowForm(), &helpWindowForm(), &aboutWindowForm()};
}

// Both kinds count as fields here, for the field count, the accessible names and the length limit.
bool isField(ControlKind kind) {
    return kind == ControlKind::EditableField || kind == ControlKind::ReadOnlyField;
}

// set::insert returns false on a name already seen, so each repeat is reported; the set is made
// anew per form, so names need only be unique within a form.
TEST(FormsTest, ControlNamesAreUniqueInEachForm) {
    for (const Form* form : allForms()) {
        std::set<std::string_view> names;
        for (const Control& control : form->controls)
            EXPECT_TRUE(names.insert(control.name).second) << form->name << ' ' << control.name;
    }
}

// Inputs are the editable fields, every other field is read-only, and each field a run reads or
// writes is there once.
TEST(FormsTest, EveryRunFieldExistsOnceAndOfItsKind) {
    // Each input field maps to editable and each of a spell's three result fields to read-only; a
    // name used twice collapses into one entry.
    std::map<std::string_view, ControlKind> used;
    for (const InputField& input : kInputFields) used[input.field] = ControlKind::EditableField;
    for (const Spell& spell : kSpells) {
        for (std::string_view field : {spell.nameField, spell.minimumField, spell.maximumField})
            used[field] = ControlKind::ReadOnlyField;
    }
    // So this size check fails if any field is shared between two spells or between an input and a
    // result, since a repeat leaves the map smaller than the inputs plus three per spell.
    ASSERT_EQ(used.size(), kInputFields.size() + 3 * kSpellCount);

    const Form& form = mainWindowForm();
    int fields = 0;
    for (const Control& control : form.controls) {
        if (!isField(control.kind))
            continue;
        ++fields;
        // A field no run uses is expected read-only, so only run inputs may be editable.
        const auto found = used.find(control.name);
        const ControlKind expected =
            found == used.end() ? ControlKind::ReadOnlyField : found->second;
        EXPECT_EQ(control.kind, expected) << control.name;
    }
    // The form's total of editable and read-only fields, run fields and the rest together.
    EXPECT_EQ(fields, 145);
    // Counts over controls of every kind, so a button or label sharing a run field's name also
    // fails.
    for (const auto& [name, kind] : used) {
        const auto count =
            std::count_if(form.controls.begin(), form.controls.end(),
                          [name = name](const Control& c) { return c.name == name; });
        EXPECT_EQ(count, 1) << name;
    }
}

// A screen reader tells every control apart without its group's caption: groups and labels by
// their text, buttons by what they show after their visible text, the fields as the user hears
// them, no two alike, the parchment not at all.
TEST(FormsTest, AccessibleNamesAreTheOnesUsersHear) {
    // Tiles must be silent, groups and labels are named by their own text, and every other
    // non-field control has a name that begins with its visible text.
    for (const Form* form : allForms()) {
        for (const Control& control : form->controls) {
            if (control.kind == ControlKind::Tile) {
                EXPECT_EQ(control.accessibleName, "") << control.name;
            } else if (control.kind == ControlKind::Group || control.kind == ControlKind::Label) {
                EXPECT_EQ(control.accessibleName, control.text) << control.name;
            } else if (!isField(control.kind)) {
                EXPECT_TRUE(control.accessibleName.starts_with(control.text)) << control.name;
            }
        }
    }
    const Form& form = mainWindowForm();
    std::set<std::string_view> heard;
    // Each listed field gets its expected name and description; heard records which fields were
    // checked.
    for (const expectations::AccessibleField& field : expectations::kAccessibleFields) {
        const Control& control = at(form, field.field);
        EXPECT_EQ(control.accessibleName, field.name) << field.field;
        EXPECT_EQ(control.accessibleDescription, field.description) << field.field;
        heard.insert(field.field);
    }
    // Every field and visible button is heard by a name of its own, and none by the caption of
    // its group alone.
    std::map<std::string, std::string_view> shown;
    for (const Control& control : form.controls) {
        if (isField(control.kind)) {
            // A field missing from kAccessibleFields fails here.
            EXPECT_TRUE(heard.contains(control.name)) << control.name;
        }
        // Hidden buttons are a kind of their own and stay out of this uniqueness check; they share
        // a name with Button14, as checked below.
        if (isField(control.kind) || control.kind == ControlKind::Button) {
            // emplace keeps the first holder of a name, so on a clash named->second tells which
            // control had it first.
            const auto [named, isNew] = shown.emplace(control.accessibleName, control.name);
            EXPECT_TRUE(isNew) << control.name << " is named as " << named->second;
            if (!control.parent.empty()) {
                // A control in a group must not be heard by that group's caption alone; controls
                // without a parent are not checked.
                EXPECT_NE(control.accessibleName, at(form, control.parent).text) << control.name;
            }
        }
    }
    // Each listed visible button: its kind, shown text and heard name all as given.
    for (const expectations::AccessibleButton& button : expectations::kAccessibleButtons) {
        const Control& control = at(form, button.button);
        EXPECT_EQ(control.kind, ControlKind::Button) << button.button;
        EXPECT_EQ(control.text, button.text) << button.button;
        EXPECT_EQ(control.accessibleName, button.name) << button.button;
    }
    // The hidden buttons that a visible one stands for are named as it is.
    for (const Control& control : form.controls) {
        // Every hidden button that raises the colour legend carries the same name as Button14, a
        // visible legend button in the click table below.
        if (control.kind == ControlKind::HiddenButton && control.click == Click::ColourLegend) {
            EXPECT_EQ(control.accessibleName, at(form, "Button14").accessibleName) << control.name;
        }
    }
    EXPECT_EQ(mainMenuBar().accessibleName, expectations::kMenuBarName);
    // The words of the description are the colour legend's own.
    EXPECT_NE(kColourLegend.find(kPassesArmourClass), std::string_view::npos);
    EXPECT_NE(kColourLegend.find(kArmourClassReduces), std::string_view::npos);
}

TEST(FormsTest, InitialTextsAndSpellRows) {
    const Form& form = mainWindowForm();
    // Only fields are collected, keyed by name, and the whole map must equal the expected one: no
    // field missing, added or with another text.
    std::map<std::string, std::string> texts;
    for (const Control& control : form.controls) {
        if (isField(control.kind))
            texts.emplace(control.name, control.text);
    }
    EXPECT_EQ(texts, expectations::initialFieldTexts());
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        const Control& name = at(form, spell.nameField);
        EXPECT_EQ(name.tooltip, spell.tooltip) << spell.nameField;
        // The colour is split into bytes by shifting, the cast keeping the low eight bits:
        // 0x008000 gives red 0, green 0x80, blue 0.
        const Rgb colour{static_cast<std::uint8_t>(spell.colour >> 16),
                         static_cast<std::uint8_t>(spell.colour >> 8),
                         static_cast<std::uint8_t>(spell.colour)};
        EXPECT_EQ(name.textColour, colour) << spell.nameField;
    }
    // Tooltips and colours are the spell names' only.
    for (const Control& control : form.controls) {
        // A control is a spell name when some spell row names it as its name field; it must then
        // have both a tooltip and a colour, and any other control neither.
        const bool spellName =
            std::any_of(expectations::kSpellRows.begin(), expectations::kSpellRows.end(),
                        [&](const expectations::SpellRow& s) { return s.nameField == control.name; });
        EXPECT_EQ(!control.tooltip.empty(), spellName) << control.name;
        EXPECT_EQ(control.textColour.has_value(), spellName) << control.name;
    }
}

// Every control of the main window in its container, at its designed place, in its font.
TEST(FormsTest, ControlsAtTheirDesignedPlaces) {
    const Form& form = mainWindowForm();
    const auto places = expectations::mainWindowPlaces();
    // Counts must match, so the places list neither more nor fewer entries than the form has
    // controls.
    EXPECT_EQ(places.size(), form.controls.size());
    for (const expectations::DesignedPlace& place : places) {
        const Control& control = at(form, place.control);
        EXPECT_EQ(control.parent, place.container) << place.control;
        EXPECT_EQ(control.rect.left, place.rect.left) << place.control;
        EXPECT_EQ(control.rect.top, place.rect.top) << place.control;
        // Labels are compared on position only; their width and height are not checked.
        if (control.kind != ControlKind::Label) {
            EXPECT_EQ(control.rect.width, place.rect.width) << place.control;
            EXPECT_EQ(control.rect.height, place.rect.height) << place.control;
        }
        // Font height is compared for every control, labels included.
        EXPECT_EQ(control.font.pixelHeight, place.fontHeight) << place.control;
    }
    // The form's outer rect is compared whole against the window row named "Vrel".
    const expectations::WindowRow& window = expectations::windowRow("Vrel");
    EXPECT_EQ(form.outer, (Rect{window.outer.left, window.outer.top, window.outer.width,
                                window.outer.height}));
}

// Every container comes before what it holds, and every control lies inside its container.
TEST(FormsTest, ControlsLieInsideTheirGroups) {
    // A group is recorded only after its own check, so a control listed before its group fails the
    // ASSERT, which ends the whole test.
    for (const Form* form : allForms()) {
        std::map<std::string_view, Rect> containers;
        for (const Control& control : form->controls) {
            if (!control.parent.empty()) {
                const auto parent = containers.find(control.parent);
                ASSERT_NE(parent, containers.end()) << control.name << " in " << control.parent;
                // Rects are relative to their container, so its client area is taken at the origin
                // with its width and height; top-level controls are checked against the window's
                // outer size the same way.
                const Rect client{0, 0, parent->second.width, parent->second.height};
                EXPECT_TRUE(client.contains(control.rect)) << control.name;
            } else {
                const Rect window{0, 0, form->outer.width, form->outer.height};
                EXPECT_TRUE(window.contains(control.rect)) << form->name << ' ' << control.name;
            }
            // Only groups become containers; the map is made anew for each form.
            if (control.kind == ControlKind::Group)
                containers[control.name] = control.rect;
        }
    }
}

// Two controls of one container share at most a border line (the grids put neighbouring boxes
// one pixel into each other, as designed). Only the parchment tiles overlap: they lie under the
// labels, and the About window's two rows of tiles overlap by design.
TEST(FormsTest, NoTwoControlsOfAContainerOverlap) {
    for (const Form* form : allForms()) {
        // Each pair is compared once, j starting past i, and only pairs in the same container
        // count.
        for (std::size_t i = 0; i < form->controls.size(); ++i) {
            const Control& a = form->controls[i];
            for (std::size_t j = i + 1; j < form->controls.size(); ++j) {
                const Control& b = form->controls[j];
                if (a.parent != b.parent || a.kind == ControlKind::Tile ||
                    b.kind == ControlKind::Tile)
                    continue;
                const Rect shared = a.rect.intersected(b.rect);
                // An overlap one pixel wide or high is allowed: two boxes sharing a border column
                // intersect one pixel wide and pass, while a 2 by 2 intersection fails.
                EXPECT_TRUE(shared.width <= 1 || shared.height <= 1)
                    << form->name << ' ' << a.name << ' ' << b.name;
            }
        }
    }
}

TEST(FormsTest, TabOrder) {
    // The main window's Tab sequence must match the expected names in order.
    const std::vector<std::string_view> sequence = tabSequence(mainWindowForm());
    EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.end()),
              expectations::tabStopNames());
    EXPECT_EQ(mainWindowForm().initialFocus, expectations::kInitialFocus);
    // Each stop lies in the container the order takes it in.
    for (const expectations::TabStop& stop : expectations::kTabStops)
        EXPECT_EQ(at(mainWindowForm(), stop.control).parent, stop.container) << stop.control;

    // The help and About windows have no Tab stops at all.
    for (const Form* form : {&helpWindowForm(), &aboutWindowForm()})
        EXPECT_TRUE(tabSequence(*form).empty()) << form->name;
}

// A main window that records the names of the handlers run on it.
struct HandlerNames {
    // Each handler appends its own name; the tests make a fresh instance per click, so one click
    // leaves exactly one entry.
    std::vector<std::string> ran;
    void Button15Click() { ran.emplace_back("Button15Click"); }
    void Button2Click() { ran.emplace_back("Button2Click"); }
    void Button5Click() { ran.emplace_back("Button5Click"); }
    void Button7Click() { ran.emplace_back("Button7Click"); }
    void Button11Click() { ran.emplace_back("Button11Click"); }
    void Button13Click() { ran.emplace_back("Button13Click"); }
    void Button9Click() { ran.emplace_back("Button9Click"); }
    void Button3Click() { ran.emplace_back("Button3Click"); }
    void Button1Click() { ran.emplace_back("Button1Click"); }
    void Quitter1Click() { ran.emplace_back("Quitter1Click"); }
    void CopyRight1Click() { ran.emplace_back("CopyRight1Click"); }
    void Copyright2Click() { ran.emplace_back("Copyright2Click"); }
};

TEST(FormsTest, ClicksAndMenuItemsRunTheHandlersNamedForThem) {
    // Every colour-legend button, Button14 included, runs the one handler Button3Click, while each
    // school's hidden run button runs its own.
    const std::map<std::string_view, std::string> byButton{
        {"Button15", "Button15Click"}, {"Button2", "Button2Click"},   {"Button5", "Button5Click"},
        {"Button7", "Button7Click"},   {"Button11", "Button11Click"}, {"Button13", "Button13Click"},
        {"Button9", "Button9Click"},   {"Button1", "Button1Click"},   {"Button14", "Button3Click"},
        {"Button3", "Button3Click"},   {"Button4", "Button3Click"},   {"Button6", "Button3Click"},
        {"Button8", "Button3Click"},   {"Button10", "Button3Click"},  {"Button12", "Button3Click"},
        {"Button16", "Button3Click"}};
    std::map<std::string_view, std::string> ran;
    for (const Control& control : mainWindowForm().controls) {
        HandlerNames window;
        // clickHandler yields a member pointer that is null for controls without a click, which
        // the if skips.
        if (const Handler<HandlerNames> handler = clickHandler<HandlerNames>(control)) {
            (window.*handler)();
            // Exactly one handler per click: none runs another.
            ASSERT_EQ(window.ran.size(), 1u) << control.name;
            ran[control.name] = window.ran.front();
        }
    }
    // Map equality also means no control outside byButton has a handler.
    EXPECT_EQ(ran, byButton);

    for (const Menu& menu : mainMenuBar().menus) {
        for (const MenuItem& item : menu.items) {
            HandlerNames window;
            (window.*commandHandler<HandlerNames>(item.command))();
            EXPECT_EQ(window.ran, std::vector<std::string>{std::string(item.name) + "Click"});
        }
    }
    // Arcane has no school run of its own, so asking for its handler throws.
    EXPECT_THROW(schoolRunHandler<HandlerNames>(School::Arcane), std::logic_error);
}

TEST(FormsTest, ButtonsRunTheirHandlers) {
    const Form& form = mainWindowForm();
    std::map<std::string_view, Click> clicks;
    for (const Control& control : form.controls) {
        // Only buttons, visible or hidden, may have a click; every other control must have
        // Click::None.
        if (control.kind == ControlKind::Button || control.kind == ControlKind::HiddenButton)
            clicks[control.name] = control.click;
        else
            EXPECT_EQ(control.click, Click::None) << control.name;
    }
    const std::map<std::string_view, Click> expected{
        {"Button15", Click::AllSchoolsRun}, {"Button1", Click::PowerHelp},
        {"Button14", Click::ColourLegend},  {"Button3", Click::ColourLegend},
        {"Button4", Click::ColourLegend},   {"Button6", Click::ColourLegend},
        {"Button8", Click::ColourLegend},   {"Button10", Click::ColourLegend},
        {"Button12", Click::ColourLegend},  {"Button16", Click::ColourLegend},
        {"Button2", Click::SchoolRun},      {"Button5", Click::SchoolRun},
        {"Button7", Click::SchoolRun},      {"Button9", Click::SchoolRun},
        {"Button11", Click::SchoolRun},     {"Button13", Click::SchoolRun},
    };
    EXPECT_EQ(clicks, expected);

    const std::map<School, std::string_view> runButtons{
        {School::Fire, "Button2"},   {School::Water, "Button5"},       {School::Air, "Button7"},
        {School::Earth, "Button11"}, {School::Necromancy, "Button13"}, {School::Light, "Button9"}};
    // Each school's run button is hidden and lies in the same group as the name field of the
    // school's first spell.
    for (const auto& [school, button] : runButtons) {
        EXPECT_EQ(runButtonOf(school), button);
        EXPECT_EQ(at(form, button).kind, ControlKind::HiddenButton);
        EXPECT_EQ(at(form, button).parent, at(form, spellsOf(school).front().nameField).parent);
    }
    // Arcane has no run button, so the lookup throws out_of_range.
    EXPECT_THROW(runButtonOf(School::Arcane), std::out_of_range);
}

TEST(FormsTest, MenuAndItsAccessKeys) {
    const MenuBar& bar = mainMenuBar();
    EXPECT_EQ(bar.name, "MainMenu1");
    // Two menus: Fichier with its access key, and ? with none.
    ASSERT_EQ(bar.menus.size(), 2u);
    EXPECT_EQ(bar.menus[0].name, "Fichier1");
    EXPECT_EQ(bar.menus[0].caption, "&Fichier");
    EXPECT_EQ(bar.menus[1].name, "N1");
    EXPECT_EQ(bar.menus[1].caption, "?");
    struct Item {
        std::string_view name;
        std::string caption;
        MenuCommand command;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> items;
    for (const Menu& menu : bar.menus) {
        for (const MenuItem& item : menu.items)
            items.push_back({item.name, item.caption, item.command});
    }
    EXPECT_EQ(items,
              (std::vector<Item>{{"Quitter1", "&Quitter", MenuCommand::Quit},
                                 {"CopyRight1", "&Aide", MenuCommand::ShowHelpWindow},
                                 {"Copyright2", "&Copyright", MenuCommand::ShowAboutWindow}}));
    EXPECT_EQ(bar.menus[0].items.size(), 1u);
}

// captions go in; keyed is the expected result with '&' placed before each access key.
struct AccessKeyCase {
    const char* name;
    std::vector<std::string_view> captions;
    std::vector<std::string> keyed;
};

// Names each case in test output by its name instead of its bytes.
void PrintTo(const AccessKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class AccessKeysTest : public ::testing::TestWithParam<AccessKeyCase> {};

// Each caption takes its first letter or digit not taken by an earlier caption, case ignored,
// other marks skipped: "Aide", "apropos", "PA" give "&Aide", "a&propos" and "PA", whose P and A
// are both taken; a literal '&' is doubled.
TEST_P(AccessKeysTest, FirstFreeLetterOrDigit) {
    EXPECT_EQ(withAccessKeys(GetParam().captions), GetParam().keyed);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, AccessKeysTest,
    ::testing::Values(
        AccessKeyCase{"MenuBar", {"Fichier", "?"}, {"&Fichier", "?"}},
        AccessKeyCase{"HelpMenu", {"Aide", "Copyright"}, {"&Aide", "&Copyright"}},
        AccessKeyCase{
            "FirstLetterTakenCaseIgnored", {"Aide", "apropos", "PA"}, {"&Aide", "a&propos", "PA"}},
        AccessKeyCase{"DigitsAndSkippedMarks", {"1 - Un", "- 1a"}, {"&1 - Un", "- 1&a"}},
        AccessKeyCase{"AmpersandDoubled", {"R&D"}, {"&R&&D"}},
        AccessKeyCase{"NothingFree", {"Ab", "ba", "AB"}, {"&Ab", "&ba", "AB"}},
        AccessKeyCase{"AccentedLettersFoldedWhole",
                      {"\xC3\x89t\xC3\xA9", "\xC3\xA9toile", "\xC3\x89T\xC3\x89"},
                      {"&\xC3\x89t\xC3\xA9", "\xC3\xA9&toile", "\xC3\x89T\xC3\x89"}}),
    [](const ::testing::TestParamInfo<AccessKeyCase>& row) { return row.param.name; });

// Offsets count bytes: "élève" starts with é, already taken by "été", so its key is 'l' at byte 2,
// after é's two bytes; "?" has no key.
TEST(AccessKeyOffsetsTest, AreBytes) {
    const std::vector<std::string_view> captions{"\xC3\xA9t\xC3\xA9", "\xC3\xA9l\xC3\xA8ve", "?"};
    EXPECT_EQ(accessKeyOffsets(captions),
              (std::vector<std::optional<std::size_t>>{0, 2, std::nullopt}));
}

struct TitleCase {
    const char* name;
    std::string_view path;
    std::string_view title;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

class TitleTest : public ::testing::TestWithParam<TitleCase> {};

// The last component after either kind of separator, cut at its first dot, its first character
// kept and the rest lowered, accented, Greek and Cyrillic letters included; bytes that are not
// valid UTF-8 stay as they are.
TEST_P(TitleTest, FromExecutable) {
    EXPECT_EQ(titleFromExecutable(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TitleTest,
    ::testing::Values(TitleCase{"UpperCase", "SPELLS.EXE", "Spells"},
                      TitleCase{"CutAtTheFirstDot", "Calc.old.exe", "Calc"},
                      TitleCase{"UnixDirectory", "/usr/local/bin/Thaumix", "Thaumix"},
                      TitleCase{"WindowsDirectory", "C:\\Jeux.v2\\VREL.EXE", "Vrel"},
                      TitleCase{"MixedSeparators", "C:/Jeux\\bin.d/SORTS.EXE", "Sorts"},
                      TitleCase{"FirstCharacterKept", "thAUMIX", "thaumix"},
                      TitleCase{"AccentedFirstKept",
                                "\xC3\x89"
                                "CLAIR.exe",
                                "\xC3\x89"
                                "clair"},
                      TitleCase{"AccentedLowered", "CAF\xC3\x89_\xC3\x86.EXE",
                                "Caf\xC3\xA9_\xC3\xA6"},
                      TitleCase{"GreekAndCyrillic", "\xCE\xA3\xCE\xA0\xCE\x95\xD0\x96\xD0\x81.exe",
                                "\xCE\xA3\xCF\x80\xCE\xB5\xD0\xB6\xD1\x91"},
                      TitleCase{"MalformedBytesKept",
                                "AB\xFF"
                                "C",
                                "Ab\xFF"
                                "c"},
                      TitleCase{"NothingBeforeTheDot", "/opt/.hidden", ""},
                      TitleCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<TitleCase>& row) { return row.param.name; });

struct BoxCopyCase {
    const char* name;
    std::string_view text;
    std::vector<std::string> buttons;
    std::string_view lineEnd;
    std::string copied;
};

void PrintTo(const BoxCopyCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxCopyTextTest : public ::testing::TestWithParam<BoxCopyCase> {};

// A line of dashes, the title, dashes, the text, dashes, the buttons each followed by three
// spaces, dashes, every line ended by lineEnd.
TEST_P(BoxCopyTextTest, TitleTextAndButtonsBetweenLinesOfDashes) {
    EXPECT_EQ(boxCopyText("Thaumix", GetParam().text, GetParam().buttons, GetParam().lineEnd),
              GetParam().copied);
}

// The rule line is 27 dashes in every case here, for titles and texts of different lengths.
const std::string kDashes(27, '-');

INSTANTIATE_TEST_SUITE_P(
    Layouts, BoxCopyTextTest,
    ::testing::Values(BoxCopyCase{"WindowsLineEnds",
                                  "Un texte.",
                                  {"OK"},
                                  "\r\n",
                                  kDashes + "\r\nThaumix\r\n" + kDashes + "\r\nUn texte.\r\n" +
                                      kDashes + "\r\nOK   \r\n" + kDashes + "\r\n"},
                      BoxCopyCase{"UnixLineEnds",
                                  "Un texte.",
                                  {"OK"},
                                  "\n",
                                  kDashes + "\nThaumix\n" + kDashes + "\nUn texte.\n" + kDashes +
                                      "\nOK   \n" + kDashes + "\n"},
                      // The text's own breaks, of either kind, end as the other lines do.
                      BoxCopyCase{"LinesOfTheText",
                                  "Un\nDeux\r\nTrois",
                                  {"OK"},
                                  "\r\n",
                                  kDashes + "\r\nThaumix\r\n" + kDashes +
                                      "\r\nUn\r\nDeux\r\nTrois\r\n" + kDashes + "\r\nOK   \r\n" +
                                      kDashes + "\r\n"},
                      BoxCopyCase{"EveryButton",
                                  "",
                                  {"Oui", "Non"},
                                  "\n",
                                  kDashes + "\nThaumix\n" + kDashes + "\n\n" + kDashes +
                                      "\nOui   Non   \n" + kDashes + "\n"}),
    [](const ::testing::TestParamInfo<BoxCopyCase>& row) { return row.param.name; });

// A small stand-in for a toolkit: clicking a button runs its handler through the carrier, as the
// front ends' buttons do.
class FailureCarrierTest : public ::testing::Test {
  protected:
    // click runs a handler through the carrier, which reports its failure; raiseClick is one
    // handler raising another's click, so the carrier sees a run nested inside a raise.
    void click(const std::function<void()>& handler) { carrier.run(handler); }
    void raiseClick(const std::function<void()>& handler) {
        carrier.raiseClick([&] { click(handler); });
    }

    std::vector<std::string> reports;
    // The reporter keeps only each report's text, in order.
    FailureCarrier carrier{[this](const FailureReport& report) { reports.push_back(report.text); }};
};

TEST_F(FailureCarrierTest, FailureInAClickedHandlerIsReportedOnce) {
    // Stays 0 if the throw ends the handler before the increment.
    int afterFailure = 0;
    click([&] {
        throw Failure::notAnInteger("abc");
        ++afterFailure;
    });
    // One report, the message with its full stop added.
    EXPECT_EQ(reports, std::vector<std::string>{"'abc' n'est pas une valeur entière correcte."});
    EXPECT_EQ(afterFailure, 0);
    // A clean click adds no report.
    click([] {});
    EXPECT_EQ(reports.size(), 1u);
}

// The visible button raises the hidden one's click, as "Degat" starts the school runs; a failure
// in the hidden one's handler must end the visible one's handler and be reported once.
TEST_F(FailureCarrierTest, FailureCrossesRaisedClicks) {
    std::vector<std::string> steps;
    bool innerFails = true;
    const auto inner = [&] {
        steps.push_back("inner");
        if (innerFails)
            throw Failure::divisionByZero();
    };
    const auto outer = [&] {
        steps.push_back("outer");
        raiseClick(inner);
        steps.push_back("after inner");
    };

    click(outer);
    // "after inner" is missing: the inner failure ended the outer handler too, and was reported
    // once rather than at each level.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(reports, std::vector<std::string>{"Division par zéro en virgule flottante."});

    // Nothing is left over from the failure: the next run goes through.
    steps.clear();
    innerFails = false;
    // With the inner handler passing, outer runs to its end and no report is added.
    click(outer);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "after inner"}));
    EXPECT_EQ(reports.size(), 1u);

    // Raised from code that is not itself a handler, the failure comes out of raiseClick.
    innerFails = true;
    // Outside any click the carrier reports nothing, so the failure reaches the caller.
    EXPECT_THROW(raiseClick(inner), Failure);
    EXPECT_EQ(reports.size(), 1u);
}

// A toolkit whose click itself throws: the failure comes out of raiseClick, and later failures
// in clicked handlers are reported again, not carried.
TEST_F(FailureCarrierTest, FailingRaiseLeavesNothingBehind) {
    // Here the raise itself throws, not a handler; the error passes through to the caller.
    EXPECT_THROW(carrier.raiseClick([] { throw std::runtime_error("no such button"); }),
                 std::runtime_error);
    // A later plain click's failure is reported as usual, so the failed raise left no state behind
    // in the carrier.
    click([] { throw Failure::invalidOperation(); });
    EXPECT_EQ(reports, std::vector<std::string>{"Opération en virgule flottante incorrecte."});
}

// The all-schools run over a plain store, its school runs raised as clicks: a failure in the
// Water run leaves the Arcane and Fire results written, ends the run, and is reported once.
TEST_F(FailureCarrierTest, AllSchoolsRunEndsAtTheFailingSchool) {
    FieldStore fields;
    // Every result field starts as "old", so written() finds the fields a run changed.
    for (const std::string& field : expectations::allResultFields()) fields.setText(field, "old");
    const auto degat = [&] {
        // Each school run is raised as a click, as the hidden buttons' runs are.
        runAllSchools(fields, [&](School school) {
            raiseClick([&fields, school] { runSchool(school, fields); });
        });
    };
    const auto written = [&] {
        std::set<std::string> changed;
        for (const std::string& field : expectations::allResultFields()) {
            if (fields.text(field) != "old")
                changed.insert(field);
        }
        return changed;
    };

    // Edit22 is Water resistance; 0 there makes the Water run fail with a division by zero, after
    // Arcane and then Fire have been written.
    fields.setText("Edit22", "0");
    click(degat);
    EXPECT_EQ(reports, std::vector<std::string>{"Division par zéro en virgule flottante."});
    // Only Arcane's and Fire's fields changed; Water's and the later schools' stay "old".
    EXPECT_EQ(written(), resultFieldsOf({"Arcane", "Fire"}));

    // Back at 100 the whole run goes through, every result field is written and no report is
    // added.
    fields.setText("Edit22", "100");
    click(degat);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(written(), expectations::allResultFields());
}

// What the reporter is given: the kind, the text with the full-stop rule, and where the typed
// text lies in it, so that no front end has to parse the text back.
TEST(FailureReportTest, CarriesKindTextAndTypedText) {
    // Spans count bytes from the opening quote: "abc" is at offset 1, length 3; "' n'est pas" is
    // 11 bytes; the right-to-left text is 7 bytes, two 2-byte letters, a space and two digits.
    // Exceptions that are not failures have no kind and use what(); a thrown int gives "Exception
    // inconnue.".
    const struct {
        const char* name;
        std::exception_ptr failure;
        FailureReport report;
    } cases[] = {
        {"conversion", std::make_exception_ptr(Failure::notAnInteger("abc")),
         {FailureKind::NotAnInteger, "'abc' n'est pas une valeur entière correcte.", TextSpan{1, 3}}},
        {"conversion of the empty text", std::make_exception_ptr(Failure::notAnInteger("")),
         {FailureKind::NotAnInteger, "'' n'est pas une valeur entière correcte.", TextSpan{1, 0}}},
        // Typed text that looks like the message around it is still found where it was put.
        {"typed text quoting the message",
         std::make_exception_ptr(Failure::notAnInteger("' n'est pas")),
         {FailureKind::NotAnInteger, "'' n'est pas' n'est pas une valeur entière correcte.",
          TextSpan{1, 11}}},
        {"right-to-left typed text",
         std::make_exception_ptr(Failure::notAnInteger("\xD9\x85\xD8\xB1 25")),
         {FailureKind::NotAnInteger,
          "'\xD9\x85\xD8\xB1 25' n'est pas une valeur entière correcte.", TextSpan{1, 7}}},
        {"division", std::make_exception_ptr(Failure::divisionByZero()),
         {FailureKind::DivisionByZero, "Division par zéro en virgule flottante.", std::nullopt}},
        {"invalid operation", std::make_exception_ptr(Failure::invalidOperation()),
         {FailureKind::InvalidOperation, "Opération en virgule flottante incorrecte.",
          std::nullopt}},
        {"fault of the program",
         std::make_exception_ptr(std::out_of_range("no field named Edit999")),
         {std::nullopt, "no field named Edit999.", std::nullopt}},
        {"fault ending in a full stop", std::make_exception_ptr(std::runtime_error("fini.")),
         {std::nullopt, "fini.", std::nullopt}},
        {"not an exception", std::make_exception_ptr(42),
         {std::nullopt, "Exception inconnue.", std::nullopt}},
    };
    for (const auto& c : cases) {
        // reportOf takes any exception_ptr, so the table mixes failures, standard exceptions and
        // an int.
        const FailureReport report = reportOf(c.failure);
        EXPECT_EQ(report.kind, c.report.kind) << c.name;
        EXPECT_EQ(report.text, c.report.text) << c.name;
        EXPECT_EQ(report.typedText, c.report.typedText) << c.name;
    }
}

// Which texts must be isolated inside a left-to-right sentence: those with a character written
// right to left or a directional control, and no others, whichever their length in UTF-8.
TEST(TextDirectionTest, OnlyRightToLeftTextAndDirectionalControlsNeedIsolation) {
    // Any character of the right-to-left blocks, assigned or not, up to U+1EFFF, and the
    // directional marks, embeddings, overrides and isolates need isolation; Arabic-Indic digits or
    // a Hebrew point alone do not. Cut-short, overlong and surrogate sequences never count, but a
    // valid Hebrew letter after a stray byte still does.
    const struct {
        const char* name;
        std::string text;
        bool needed;
    } cases[] = {
        {"empty", "", false},
        {"Latin letters", "abc", false},
        {"digits, signs and spaces", "-25 +3,0 .", false},
        {"accented, Greek and Cyrillic letters", "été \u03A9 \u0416", false},
        {"Hebrew", "\u05E9\u05DC\u05D5\u05DD", true},
        {"Arabic with digits", "\u0645\u0631 25", true},
        {"Syriac", "\u0710", true},
        {"Thaana", "\u0780", true},
        {"N'Ko", "\u07CA", true},
        {"Arabic presentation form A", "\uFB50", true},
        {"Arabic presentation form B", "\uFE70", true},
        {"Adlam, outside the basic plane", "\U0001E900", true},
        {"last of the right-to-left planes", "\U0001EFFF", true},
        {"first after them", "\U0001F000", false},
        {"unassigned in the Hebrew block", "\u05FF", true},
        {"Arabic-Indic digits alone", "\u0661\u0662\u0663", false},
        {"Hebrew point alone", "\u05B0", false},
        {"zero width joiner", "a\u200Db", false},
        {"narrow no-break space, after the overrides", "\u202F", false},
        {"invisible plus, before the isolates", "\u2064", false},
        {"left-to-right mark U+200E", "a\u200E", true},
        {"right-to-left mark U+200F", "a\u200F", true},
        {"Arabic letter mark U+061C", "a\u061C", true},
        {"left-to-right embedding U+202A", "\u202Aa", true},
        {"right-to-left embedding U+202B", "\u202Ba", true},
        {"pop directional formatting U+202C", "a\u202C", true},
        {"left-to-right override U+202D", "\u202Da", true},
        {"right-to-left override U+202E", "\u202Ea", true},
        {"left-to-right isolate U+2066", "\u2066a", true},
        {"right-to-left isolate U+2067", "\u2067a", true},
        {"first strong isolate U+2068", "\u2068a", true},
        {"pop directional isolate U+2069", "a\u2069", true},
        {"Latin then Hebrew", "abc \u05D0", true},
        {"Hebrew lead byte cut short", "abc\xD7", false},
        {"control cut short", "\xE2\x80", false},
        {"stray byte then Hebrew", "\xFF\xD7\x90", true},
        {"cut sequence then Hebrew", "\xD7\xD7\x90", true},
        {"overlong Hebrew letter", "\xE0\x97\x90", false},
        {"UTF-16 surrogate", "\xED\xA0\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(needsIsolation(c.text), c.needed) << c.name;
}

// A conversion failure's report with its typed text placed by hand. Made by a function: GCC 12
// at -O3 takes the strings of reports braced in the table below for uninitialised.
FailureReport typedTextAt(const char* text, TextSpan typed) {
    // Setting the members one by one lets a span be placed anywhere, even outside the text, which
    // reportOf never gives.
    FailureReport report;
    report.kind = FailureKind::NotAnInteger;
    report.text = text;
    report.typedText = typed;
    return report;
}

FailureReport reportOfTyped(const char* typed) {
    // Goes through reportOf, so the span is the one the failure itself computes.
    return reportOf(std::make_exception_ptr(Failure::notAnInteger(typed)));
}

// What a box shows: the typed text is isolated where it needs it, wherever it lies, and only the
// typed text; a text that needs no isolation is shown character for character, and a span that
// does not lie in the text leaves it as it is rather than cutting it.
TEST(FailureReportTest, ShownTextIsolatesTheTypedTextOnlyWhereItNeedsIt) {
    // Isolation wraps the typed text in U+2068 and U+2069; for span {1, 7} the quoted text gets
    // those two marks around it, and the span returned is the typed text's own.
    const struct {
        const char* name;
        FailureReport report;
        std::optional<TextSpan> isolated;
        std::string shown;
    } cases[] = {
        {"left-to-right typed text", reportOfTyped("abc"), std::nullopt,
         "'abc' n'est pas une valeur entière correcte."},
        {"empty typed text", reportOfTyped(""), std::nullopt,
         "'' n'est pas une valeur entière correcte."},
        {"right-to-left typed text", reportOfTyped("\u0645\u0631 25"), TextSpan{1, 7},
         "'\u2068\u0645\u0631 25\u2069' n'est pas une valeur entière correcte."},
        {"typed text with an override", reportOfTyped("\u202E25"), TextSpan{1, 5},
         "'\u2068\u202E25\u2069' n'est pas une valeur entière correcte."},
        {"typed text at both ends", typedTextAt("\u05D0bc", TextSpan{0, 4}), TextSpan{0, 4},
         "\u2068\u05D0bc\u2069"},
        {"right to left outside the typed text", typedTextAt("'abc' \u05D0", TextSpan{1, 3}),
         std::nullopt, "'abc' \u05D0"},
        {"no typed text", reportOf(std::make_exception_ptr(Failure::divisionByZero())),
         std::nullopt, "Division par zéro en virgule flottante."},
        {"span past the end", typedTextAt("\u05D0bc", TextSpan{5, 0}), std::nullopt, "\u05D0bc"},
        {"span running over the end", typedTextAt("\u05D0bc", TextSpan{0, 5}), std::nullopt,
         "\u05D0bc"},
        {"span of a length that wraps",
         typedTextAt("\u05D0bc", TextSpan{1, static_cast<std::size_t>(-1)}), std::nullopt,
         "\u05D0bc"},
    };
    for (const auto& c : cases) {
        // A span with offset 1 and the largest size_t as length sums round to 0 in size_t, and
        // must still leave the text whole, as the spans past or over the end do.
        EXPECT_EQ(isolatedSpan(c.report), c.isolated) << c.name;
        EXPECT_EQ(shownText(c.report), c.shown) << c.name;
    }
}

// Only the first occurrence is replaced and the value is not searched again, so "{a}{a} b" gives
// "x{a} b" and a value holding the placeholder goes in as it is; an empty placeholder leaves the
// pattern unchanged.
TEST(FrontEndTextsTest, PlaceholderFilledOnce) {
    const struct {
        const char* name;
        std::string_view pattern;
        std::string_view placeholder;
        std::string_view value;
        std::string filled;
    } cases[] = {
        {"caption", kProgramEnded, "{title}", "Vrel Thaumix", "Vrel Thaumix est fermé."},
        {"field", kPageCouldNotWriteField, "{field}", "Edit60",
         "La page n'a pas pu écrire le champ Edit60"},
        {"at the start", "{a}{a} b", "{a}", "x", "x{a} b"},
        {"value holding the placeholder", "a {a} b", "{a}", "{a}{a}", "a {a}{a} b"},
        {"empty value", "a {a} b", "{a}", "", "a  b"},
        {"no placeholder in the pattern", kPageCouldNotStartRun, "{field}", "Edit1",
         "La page n'a pas pu lancer un calcul"},
        {"empty placeholder", "a b", "", "x", "a b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withPlaceholder(c.pattern, c.placeholder, c.value), c.filled) << c.name;
}

// One limit for every field of every form, the one of a native edit control; every field's first
// text fits in it.
TEST(FormsTest, FieldsTakeAtMost32767Characters) {
    EXPECT_EQ(kFieldMaxLength, 32767);
    for (const Form* form : allForms()) {
        for (const Control& control : form->controls) {
            if (isField(control.kind)) {
                // size() counts bytes, and a UTF-8 text has no more characters than bytes, so a
                // text within 32767 bytes is within the limit in characters too.
                EXPECT_LE(control.text.size(), 32767u) << control.name;
            }
        }
    }
}

}  // namespace
}  // namespace vrel::forms
