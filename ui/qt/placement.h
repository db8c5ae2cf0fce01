#pragma once

// Where the main window's controls go, in pixels at 96 dots per inch, each control relative to the
// client area of its container. The result groups' spell rows come from the spell table; these
// tables hold the rest. Names are the controls' object names.

#include <QRect>
#include <array>
#include <string_view>

#include "spell_table.h"

namespace vrel::ui {

inline constexpr std::string_view kWindowCaption = "Vrel Thaumix";
inline constexpr QRect kMainWindowOuter{190, 173, 778, 452};
inline constexpr int kFormFontHeight = 11;
inline constexpr int kLabelFontHeight = 13;

enum class ControlKind { EditableField, ReadOnlyField, Button, HiddenButton };

struct ControlPlace {
    std::string_view name;
    ControlKind kind;
    QRect rect;
    std::string_view text;  // for an editable field: empty, its initial text is in kInputFields
};

// The two groups of inputs, their controls listed in Tab order.
inline constexpr std::string_view kStatsGroup = "GroupBox1";
inline constexpr QRect kStatsGroupRect{8, 0, 129, 93};
inline constexpr std::string_view kStatsCaption = "Stats";
inline constexpr std::array<ControlPlace, 6> kStatsControls{{
    {kIntelligenceField, ControlKind::EditableField, {80, 16, 40, 21}, ""},
    {kWisdomField, ControlKind::EditableField, {80, 40, 40, 21}, ""},
    {"Edit6", ControlKind::ReadOnlyField, {8, 16, 65, 21}, "Intelligence"},
    {"Edit7", ControlKind::ReadOnlyField, {8, 40, 65, 21}, "Sagesse"},
    {"Edit111", ControlKind::ReadOnlyField, {8, 64, 65, 21}, "Level"},
    {kLevelField, ControlKind::EditableField, {80, 64, 40, 21}, ""},
}};

inline constexpr std::string_view kPowerGroup = "GroupBox2";
inline constexpr QRect kPowerGroupRect{8, 95, 129, 186};
inline constexpr std::string_view kPowerCaption = "Puissance/Resistance";
inline constexpr std::string_view kPowerHelpButton = "Button1";

// Columns of the power group: school, power ("Vous"), resistance ("Ennemi").
inline constexpr int kSchoolColumnLeft = 4, kSchoolColumnWidth = 45;
inline constexpr int kPowerColumnLeft = 49, kPowerColumnWidth = 32;
inline constexpr int kResistanceColumnLeft = 81, kResistanceColumnWidth = 43;
inline constexpr int kRowHeight = 21;

struct PowerRow {
    School school;  // names the power and resistance fields and the row's label
    std::string_view schoolField;
    int top;
};

// The heading row at top 16, then one row per school.
inline constexpr int kPowerHeadingTop = 16;
inline constexpr std::array<ControlPlace, 3> kPowerHeadings{{
    {kPowerHelpButton,
     ControlKind::Button,
     {kSchoolColumnLeft, kPowerHeadingTop, kSchoolColumnWidth, 21},
     "Aide"},
    {"Edit19",
     ControlKind::ReadOnlyField,
     {kPowerColumnLeft, kPowerHeadingTop, kPowerColumnWidth, 21},
     "Vous"},
    {"Edit20",
     ControlKind::ReadOnlyField,
     {kResistanceColumnLeft, kPowerHeadingTop, kResistanceColumnWidth, 21},
     "Ennemi"},
}};
inline constexpr std::array<PowerRow, 6> kPowerRows{{
    {School::Fire, "Edit17", 40},
    {School::Water, "Edit18", 64},
    {School::Air, "Edit23", 88},
    {School::Earth, "Edit26", 112},
    {School::Light, "Edit29", 136},
    {School::Necromancy, "Edit32", 160},
}};

inline constexpr std::array<std::string_view, 21> kPowerTabOrder{
    "Edit15", "Edit16", "Edit17", "Edit19", "Edit20", "Edit18", "Edit21",
    "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28",
    "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Button1"};

// The result groups share one grid: a heading row, then the spell rows.
struct ResultGroupPlace {
    School school;
    std::string_view name;
    QRect rect;
    std::string_view runButton;   // the hidden "Degat" button; empty for Arcane, run by Button15
    std::string_view helpButton;  // the hidden "Aide" button
    std::string_view minimumHeading;
    std::string_view maximumHeading;
};

inline constexpr std::array<ResultGroupPlace, kSchoolCount> kResultGroups{{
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

inline constexpr QRect kRunButtonRect{8, 19, 41, 21};
inline constexpr QRect kHelpButtonRect{50, 19, 33, 21};
inline constexpr QRect kMinimumHeadingRect{84, 19, 57, 21};
inline constexpr QRect kMaximumHeadingRect{140, 19, 57, 21};
inline constexpr std::string_view kRunButtonText = "Degat";
inline constexpr std::string_view kHelpButtonText = "Aide";
inline constexpr std::string_view kMinimumHeadingText = "Degat min";
inline constexpr std::string_view kMaximumHeadingText = "Degat max";

// Spell row n (1 = top) lies at top kFirstSpellTop + kRowHeight * (n - 1).
inline constexpr int kFirstSpellTop = 40;
inline constexpr int kNameLeft = 8, kNameWidth = 77;
inline constexpr int kMinimumLeft = 84, kMaximumLeft = 140, kResultWidth = 57;

// Inside a result group, Tab follows the numbers of the control names, except for these fields,
// each of which comes right after the one named with it.
struct TabException {
    std::string_view field;
    std::string_view after;
};
inline constexpr std::array<TabException, 1> kResultTabExceptions{{{"Edit126", "Edit115"}}};

// The controls placed directly on the window.
inline constexpr ControlPlace kHelpButton{
    "Button14", ControlKind::Button, {70, 283, 63, 21}, "Aide"};
inline constexpr ControlPlace kRunButton{
    "Button15", ControlKind::Button, {8, 283, 63, 21}, "Degat"};
inline constexpr std::string_view kCopyrightLabel = "Label1";
inline constexpr QPoint kCopyrightLabelPos{456, 376};
inline constexpr std::string_view kCopyrightText = "\xC2\xA9 2026 l'\xC3\xA9quipe Vrel Thaumix";

// The window-level Tab order: groups and buttons; a group stands for its own Tab order.
inline constexpr std::array<std::string_view, 11> kWindowTabOrder{
    kStatsGroup, kPowerGroup, "GroupBox3",      "GroupBox4",     "GroupBox5", "GroupBox6",
    "GroupBox7", "GroupBox8", kHelpButton.name, kRunButton.name, "GroupBox9"};

}  // namespace vrel::ui
