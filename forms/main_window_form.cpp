#include "forms/main_window_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <stdexcept>
#include <string>

namespace vrel::forms {

namespace {

constexpr Font kWindowFont{Typeface::Form, 11};
constexpr Font kCopyrightFont{Typeface::Form, 13};
// Height of every grid row and button, and the step between spell rows.
constexpr int kRowHeight = 21;

// One control of a placement table; place() turns it into a heading, a button or an editable
// field, by its kind.
struct Place {
    std::string_view name;
    ControlKind kind;
    Rect rect;
    std::string_view text;  // for an editable field: empty, its initial text is in kInputFields
    Click click = Click::None;
    std::string_view namedBy = {};  // for an editable field: the heading of its row, which names it
};

// The statistics, listed in Tab order.
constexpr std::string_view kStatsGroup = "GroupBox1";
// place() looks up namedBy in this table rather than in the form, so kIntelligenceField can come
// before Edit6, which names it.
constexpr std::array<Place, 6> kStatsControls{{
    {kIntelligenceField, ControlKind::EditableField, {80, 16, 40, 21}, "", Click::None, "Edit6"},
    {kWisdomField, ControlKind::EditableField, {80, 40, 40, 21}, "", Click::None, "Edit7"},
    {"Edit6", ControlKind::ReadOnlyField, {8, 16, 65, 21}, "Intelligence"},
    {"Edit7", ControlKind::ReadOnlyField, {8, 40, 65, 21}, "Sagesse"},
    {"Edit111", ControlKind::ReadOnlyField, {8, 64, 65, 21}, "Level"},
    {kLevelField, ControlKind::EditableField, {80, 64, 40, 21}, "", Click::None, "Edit111"},
}};

// Columns of the power group: school, power ("Vous"), resistance ("Ennemi").
constexpr std::string_view kPowerGroup = "GroupBox2";
constexpr std::string_view kPowerHelpButton = "Button1";
// The three columns abut: 4 + 45 = 49 and 49 + 32 = 81.
constexpr int kSchoolColumnLeft = 4, kSchoolColumnWidth = 45;
constexpr int kPowerColumnLeft = 49, kPowerColumnWidth = 32;
constexpr int kResistanceColumnLeft = 81, kResistanceColumnWidth = 43;
constexpr int kPowerHeadingTop = 16;
constexpr std::string_view kPowerHeading = "Vous";
constexpr std::string_view kResistanceHeading = "Ennemi";

// The heading row. powerGroup reuses the two column texts to name each row's fields.
constexpr std::array<Place, 3> kPowerHeadings{{
    {kPowerHelpButton,
     ControlKind::Button,
     {kSchoolColumnLeft, kPowerHeadingTop, kSchoolColumnWidth, kRowHeight},
     "Aide",
     Click::PowerHelp},
    {"Edit19",
     ControlKind::ReadOnlyField,
     {kPowerColumnLeft, kPowerHeadingTop, kPowerColumnWidth, kRowHeight},
     kPowerHeading},
    {"Edit20",
     ControlKind::ReadOnlyField,
     {kResistanceColumnLeft, kPowerHeadingTop, kResistanceColumnWidth, kRowHeight},
     kResistanceHeading},
}};

// Only the label's field name and top are kept here; schoolInfo supplies the label text and the
// power and resistance field names.
struct PowerRow {
    School school;  // names the power and resistance fields and the row's label
    std::string_view schoolField;
    int top;
};

// Tops step by 24, which is the row height plus 3: 40, 64, 88 and so on.
constexpr std::array<PowerRow, 6> kPowerRows{{
    {School::Fire, "Edit17", 40},
    {School::Water, "Edit18", 64},
    {School::Air, "Edit23", 88},
    {School::Earth, "Edit26", 112},
    {School::Light, "Edit29", 136},
    {School::Necromancy, "Edit32", 160},
}};

// The order follows this list, not the name numbers: Edit19 and Edit20 come between Edit17 and
// Edit18. setTabOrder throws for any name outside the power group.
constexpr std::array<std::string_view, 21> kPowerTabOrder{
    "Edit15", "Edit16", "Edit17", "Edit19", "Edit20", "Edit18", "Edit21",
    "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28",
    "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Button1"};

// The result groups share one grid: a heading row, then the spell rows.
struct ResultGroupPlace {
    School school;
    std::string_view name;
    Rect rect;
    std::string_view runButton;   // the hidden "Degat" button; empty for Arcane, run by Button15
    std::string_view helpButton;  // the hidden "Aide" button
    std::string_view minimumHeading;
    std::string_view maximumHeading;
};

// Holds kSchoolCount entries. Groups are built in this order, which is also their order in
// form.controls.
constexpr std::array<ResultGroupPlace, kSchoolCount> kResultGroups{{
    {School::Fire, "GroupBox3", {144, 0, 205, 257}, "Button2", "Button3", "Edit35", "Edit46"},
    {School::Water, "GroupBox4", {352, 0, 205, 236}, "Button5", "Button4", "Edit57", "Edit58"},
    {School::Air, "GroupBox5", {560, 0, 204, 177}, "Button7", "Button6", "Edit86", "Edit87"},
    {School::Light, "GroupBox6", {560, 179, 204, 70}, "Button9", "Button8", "Edit108", "Edit109"},
    {School::Earth,
     "GroupBox7",
     {144, 259, 205, 132},
     "Button11",
     "Button10",
     "Edit113",
     "Edit114"},
    {School::Necromancy,
     "GroupBox8",
     {352, 238, 205, 131},
     "Button13",
     "Button12",
     "Edit127",
     "Edit128"},
    {School::Arcane, "GroupBox9", {558, 251, 204, 70}, "", "Button16", "Edit143", "Edit144"},
}};

// Every result group uses these heading-row rects. The minimum and maximum headings start at 84
// and 140, above the spell results' columns.
constexpr Rect kRunButtonRect{8, 19, 41, 21};
constexpr Rect kHelpButtonRect{50, 19, 33, 21};
constexpr Rect kMinimumHeadingRect{84, 19, 57, 21};
constexpr Rect kMaximumHeadingRect{140, 19, 57, 21};
constexpr std::string_view kMinimumHeading = "Degat min";
constexpr std::string_view kMaximumHeading = "Degat max";

// Spell row n (1 = top) lies at top kFirstSpellTop + kRowHeight * (n - 1).
constexpr int kFirstSpellTop = 40;
constexpr int kNameLeft = 8, kNameWidth = 77;
constexpr int kMinimumLeft = 84, kMaximumLeft = 140, kResultWidth = 57;

// Inside a result group, Tab follows the numbers of the control names, except for these fields,
// each of which comes right after the one named with it.
struct TabException {
    std::string_view field;
    std::string_view after;
};
// Edit126 is taken out of its numeric place and put right after Edit115.
constexpr std::array<TabException, 1> kResultTabExceptions{{{"Edit126", "Edit115"}}};

// The controls placed directly on the window.
constexpr Place kHelpButton{
    "Button14", ControlKind::Button, {70, 283, 63, 21}, "Aide", Click::ColourLegend};
constexpr Place kRunButton{
    "Button15", ControlKind::Button, {8, 283, 63, 21}, "Degat", Click::AllSchoolsRun};
constexpr std::string_view kCopyrightLabel = "Label1";
constexpr Point kCopyrightLabelPos{456, 376};
constexpr std::string_view kCopyrightText = "\xC2\xA9 2026 l'\xC3\xA9quipe Vrel Thaumix";

// The window-level Tab order: groups and buttons; a group stands for its own Tab order.
constexpr std::array<std::string_view, 11> kWindowTabOrder{
    kStatsGroup, kPowerGroup, "GroupBox3",      "GroupBox4",     "GroupBox5", "GroupBox6",
    "GroupBox7", "GroupBox8", kHelpButton.name, kRunButton.name, "GroupBox9"};

// Red gives (255, 0, 0); any other colour gives (0, 128, 0).
constexpr Rgb colourOf(SpellColour colour) {
    return colour == SpellColour::Red ? Rgb{255, 0, 0} : Rgb{0, 128, 0};
}

// A linear search of kInputFields. If an editable field has no entry there, this throws
// std::out_of_range, which propagates out of the form's build.
std::string_view initialText(std::string_view field) {
    for (const InputField& input : kInputFields) {
        if (input.field == field)
            return input.initialText;
    }
    throw std::out_of_range("no input field named " + std::string(field));
}

// The name of the field at a row and a column, for assistive technology; a heading's "row" is
// its group, whose caption tells apart the headings that every group repeats.
std::string cellName(std::string_view row, std::string_view column) {
    // For example, row "Stats" and column "Sagesse" give "Stats, Sagesse".
    std::string name(row);
    name += ", ";
    name += column;
    return name;
}

// A button is named by what its click shows, after its visible text: the two "Aide" buttons
// show different messages.
std::string_view buttonName(Click click, std::string_view text) {
    switch (click) {
        case Click::ColourLegend:
            return kColourLegendButtonName;
        case Click::PowerHelp:
            return kPowerHelpButtonName;
        case Click::None:
        case Click::AllSchoolsRun:
        case Click::SchoolRun:
            break;
    }
    return text;
}

// The tooltip name, then the colour legend's words for the spell's colour: "passe la CA" for red,
// "ne passe pas la CA" otherwise.
std::string spellNameDescription(const Spell& spell) {
    std::string description(spell.tooltipName);
    description += ", ";
    description += spell.colour == SpellColour::Red ? kPassesArmourClass : kArmourClassReduces;
    return description;
}

// The number formed by a name's trailing digits: "Edit126" gives 126. No trailing digit, or too
// many digits for int, gives 0, because from_chars then leaves number untouched.
int nameNumber(std::string_view name) {
    std::size_t first = name.size();
    while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9') --first;
    int number = 0;
    std::from_chars(name.data() + first, name.data() + name.size(), number);
    return number;
}

// Fills one Form in place. Each public method adds one container's controls and then sets its Tab
// order.
class Builder {
  public:
    explicit Builder(Form& form) : form_(form) {}

    // Appends a control with the window's font. A non-editable control is named by its own text
    // until a caller renames it.
    Control& add(std::string_view parent, std::string_view name, ControlKind kind, Rect rect,
                 std::string_view text) {
        Control control;
        control.name = name;
        control.kind = kind;
        control.parent = parent;
        control.rect = rect;
        control.text = text;
        control.font = form_.font;
        // What an editable field holds is a value, never its name.
        if (kind != ControlKind::EditableField)
            control.accessibleName = text;
        return form_.controls.emplace_back(control);
    }

    // A read-only heading of group's grid, named by the group's caption and its own text.
    Control& heading(std::string_view group, std::string_view name, Rect rect,
                     std::string_view text) {
        // Only controls already added are searched, so the group must be added first.
        const Control* container = find(form_, group);
        if (container == nullptr)
            throw std::logic_error("a heading is placed before its group");
        const std::string_view caption = container->text;
        Control& control = add(group, name, ControlKind::ReadOnlyField, rect, text);
        // Replaces the text-only name that add gave, e.g. "Puissance/Resistance, Vous" for Edit19.
        control.accessibleName = cellName(caption, text);
        return control;
    }

    Control& button(std::string_view parent, std::string_view name, ControlKind kind, Rect rect,
                    std::string_view text, Click click) {
        Control& control = add(parent, name, kind, rect, text);
        control.click = click;
        control.accessibleName = buttonName(click, text);
        return control;
    }

    // table: the places of place's container, where its naming heading is found.
    void place(std::string_view parent, const Place& place, std::span<const Place> table = {}) {
        // Read-only places become headings of parent, and any other non-editable kind becomes a
        // button. Only editable fields use namedBy and table.
        if (place.kind == ControlKind::ReadOnlyField) {
            heading(parent, place.name, place.rect, place.text);
            return;
        }
        if (place.kind != ControlKind::EditableField) {
            button(parent, place.name, place.kind, place.rect, place.text, place.click);
            return;
        }
        // The place's own text is ignored here; the initial text comes from kInputFields.
        Control& control = add(parent, place.name, place.kind, place.rect, initialText(place.name));
        // With no namedBy, the field keeps no accessible name, since add gives editable fields
        // none.
        if (!place.namedBy.empty()) {
            const auto naming = std::find_if(table.begin(), table.end(), [&](const Place& p) {
                return p.name == place.namedBy;
            });
            if (naming == table.end())
                throw std::logic_error("a field is named by a heading of another table");
            control.accessibleName = naming->text;
        }
    }

    void statsGroup() {
        add({}, kStatsGroup, ControlKind::Group, {8, 0, 129, 93}, "Stats");
        for (const Place& control : kStatsControls) place(kStatsGroup, control, kStatsControls);
        std::array<std::string_view, kStatsControls.size()> order;
        std::transform(kStatsControls.begin(), kStatsControls.end(), order.begin(),
                       [](const Place& control) { return control.name; });
        setTabOrder(kStatsGroup, order);
    }

    void powerGroup() {
        add({}, kPowerGroup, ControlKind::Group, {8, 95, 129, 186}, "Puissance/Resistance");
        for (const Place& control : kPowerHeadings) place(kPowerGroup, control, kPowerHeadings);
        for (const PowerRow& row : kPowerRows) {
            const SchoolInfo& info = schoolInfo(row.school);
            // Each row adds its label heading, then its power and resistance fields, all at the
            // row's top.
            heading(kPowerGroup, row.schoolField,
                    {kSchoolColumnLeft, row.top, kSchoolColumnWidth, kRowHeight}, info.rowLabel);
            // Named by the school's full name: the row label abbreviates Necromancie.
            add(kPowerGroup, info.powerField, ControlKind::EditableField,
                {kPowerColumnLeft, row.top, kPowerColumnWidth, kRowHeight},
                initialText(info.powerField))
                .accessibleName = cellName(info.groupCaption, kPowerHeading);
            add(kPowerGroup, info.resistanceField, ControlKind::EditableField,
                {kResistanceColumnLeft, row.top, kResistanceColumnWidth, kRowHeight},
                initialText(info.resistanceField))
                .accessibleName = cellName(info.groupCaption, kResistanceHeading);
        }
        setTabOrder(kPowerGroup, kPowerTabOrder);
    }

    void resultGroup(const ResultGroupPlace& group) {
        // The group's caption, from schoolInfo, also prefixes the names of its two headings.
        add({}, group.name, ControlKind::Group, group.rect, schoolInfo(group.school).groupCaption);
        if (!group.runButton.empty()) {
            // Tagging the button with its school is what lets runButtonOf find it.
            button(group.name, group.runButton, ControlKind::HiddenButton, kRunButtonRect, "Degat",
                   Click::SchoolRun)
                .school = group.school;
        }
        // Every group, Arcane included, gets a help button that shows the colour legend.
        button(group.name, group.helpButton, ControlKind::HiddenButton, kHelpButtonRect, "Aide",
               Click::ColourLegend);
        heading(group.name, group.minimumHeading, kMinimumHeadingRect, kMinimumHeading);
        heading(group.name, group.maximumHeading, kMaximumHeadingRect, kMaximumHeading);
        for (const Spell& spell : spellsOf(group.school)) {
            // Row 1 lies at 40, and row 3 at 40 + 21 × 2 = 82.
            const int top = kFirstSpellTop + kRowHeight * (spell.row - 1);
            Control& name = add(group.name, spell.nameField, ControlKind::ReadOnlyField,
                                {kNameLeft, top, kNameWidth, kRowHeight}, spell.displayName);
            name.textColour = colourOf(spell.colour);
            name.tooltip = spell.tooltipName;
            // The colour is not the only cue: the description says it too.
            name.accessibleDescription = spellNameDescription(spell);
            // Both result fields start as kInitialResultText. Each is named by the spell's display
            // name and its column heading.
            add(group.name, spell.minimumField, ControlKind::ReadOnlyField,
                {kMinimumLeft, top, kResultWidth, kRowHeight}, kInitialResultText)
                .accessibleName = cellName(spell.displayName, kMinimumHeading);
            add(group.name, spell.maximumField, ControlKind::ReadOnlyField,
                {kMaximumLeft, top, kResultWidth, kRowHeight}, kInitialResultText)
                .accessibleName = cellName(spell.displayName, kMaximumHeading);
        }
        // resultTabOrder reads form_.controls, so this must run after all the group's controls are
        // added.
        setTabOrder(group.name, resultTabOrder(group.name));
    }

    void topLevel() {
        place({}, kHelpButton);
        place({}, kRunButton);
        Control& label = add({}, kCopyrightLabel, ControlKind::Label,
                             {kCopyrightLabelPos.x, kCopyrightLabelPos.y, 0, 0}, kCopyrightText);
        label.font = kCopyrightFont;
        // Groups appear here under their own names, and their children are ordered within them.
        // Label1 gets no tabIndex.
        setTabOrder({}, kWindowTabOrder);
    }

  private:
    // A result group's fields in the ascending order of their names' numbers, then the
    // exceptions moved; hidden buttons are never reached.
    std::vector<std::string_view> resultTabOrder(std::string_view group) const {
        // Hidden buttons are left out, so only the headings and spell fields of each group get a
        // tabIndex.
        std::vector<std::string_view> order;
        for (const Control& control : form_.controls) {
            if (control.parent == group && control.kind != ControlKind::HiddenButton)
                order.push_back(control.name);
        }
        // The sort is stable, so controls with equal numbers keep the order they were added in;
        // Edit35 comes before Edit46.
        std::stable_sort(order.begin(), order.end(), [](std::string_view a, std::string_view b) {
            return nameNumber(a) < nameNumber(b);
        });
        // Each exception whose field is in this group is erased and reinserted right after its
        // partner: Edit126 ends up just after Edit115.
        for (const TabException& exception : kResultTabExceptions) {
            const auto moved = std::find(order.begin(), order.end(), exception.field);
            if (moved == order.end())
                continue;
            order.erase(moved);
            const auto after = std::find(order.begin(), order.end(), exception.after);
            if (after == order.end())
                throw std::logic_error("a Tab exception names a field of another group");
            order.insert(after + 1, exception.field);
        }
        return order;
    }

    // Numbers the named controls 0, 1, 2… in list order; controls not listed keep the tabIndex
    // they had.
    template <typename Names>
    void setTabOrder(std::string_view container, const Names& names) {
        int index = 0;
        for (std::string_view name : names) {
            auto found = std::find_if(form_.controls.begin(), form_.controls.end(),
                                      [name](const Control& c) { return c.name == name; });
            // The first control with that name in the form must sit in container; an empty
            // container means the window itself.
            if (found == form_.controls.end() || found->parent != container)
                throw std::logic_error("the Tab order names a control of another container: " +
                                       std::string(name));
            found->tabIndex = index++;
        }
    }

    Form& form_;
};

// Order matters: each group precedes its children, and the window's Tab order, set last, needs
// every group to exist.
Form buildMainWindowForm() {
    Form form;
    form.name = "Vrel";
    form.className = "TVrel";
    form.caption = "Vrel Thaumix";
    form.outer = {190, 173, 778, 452};
    form.font = kWindowFont;
    form.initialFocus = kIntelligenceField;
    Builder builder(form);
    builder.statsGroup();
    builder.powerGroup();
    for (const ResultGroupPlace& group : kResultGroups) builder.resultGroup(group);
    builder.topLevel();
    return form;
}

}  // namespace

// Built on the first call and only once, even if first calls run concurrently; if the build
// throws, the next call tries again.
const Form& mainWindowForm() {
    static const Form form = buildMainWindowForm();
    return form;
}

std::string_view runButtonOf(School school) {
    for (const Control& control : mainWindowForm().controls) {
        // Only a control tagged by resultGroup with Click::SchoolRun matches. Arcane has none, so
        // it falls through to the throw.
        if (control.click == Click::SchoolRun && control.school == school)
            return control.name;
    }
    throw std::out_of_range("no button runs the school " +
                            std::string(schoolInfo(school).groupCaption));
}

}  // namespace vrel::forms
