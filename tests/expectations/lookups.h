#pragma once

// Questions that the suites ask of the written expectations: the result fields of some schools,
// what a failing run writes, the initial text and the designed place of every control.

#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/expectations/failures.h"
#include "tests/expectations/main_window.h"
#include "tests/expectations/results.h"

namespace vrel::expectations {

// The minimum and maximum fields of every spell of the given schools.
inline std::set<std::string> resultFieldsOf(std::initializer_list<std::string_view> schools) {
    std::set<std::string> fields;
    for (const SpellRow& spell : kSpellRows) {
        for (std::string_view school : schools) {
            if (spell.school == school) {
                fields.emplace(spell.minimumField);
                fields.emplace(spell.maximumField);
            }
        }
    }
    return fields;
}

// Every minimum and maximum field.
inline std::set<std::string> allResultFields() {
    std::set<std::string> fields;
    for (const SpellRow& spell : kSpellRows) {
        fields.emplace(spell.minimumField);
        fields.emplace(spell.maximumField);
    }
    return fields;
}

inline const SpellRow& spellRowNamed(std::string_view displayName) {
    for (const SpellRow& spell : kSpellRows) {
        if (spell.displayName == displayName)
            return spell;
    }
    throw std::invalid_argument("no spell named " + std::string(displayName));
}

// A row's name in a test's output (GoogleTest finds it by its argument's namespace).
inline void PrintTo(const RunFailureRow& failure, std::ostream* out) {
    *out << failure.name;
}

// The inputs typed before the failing run.
inline std::vector<TypedInput> typedInputsOf(const RunFailureRow& failure) {
    std::vector<TypedInput> typed;
    for (const TypedInput& input : failure.typed) {
        if (!input.field.empty())
            typed.push_back(input);
    }
    return typed;
}

// The result fields that the failing run writes; every other one keeps its text.
inline std::set<std::string> writtenFieldsOf(const RunFailureRow& failure) {
    std::set<std::string> written;
    for (std::string_view school : failure.writtenSchools) {
        if (!school.empty())
            written.merge(resultFieldsOf({school}));
    }
    if (!failure.partlyWrittenField.empty())
        written.emplace(failure.partlyWrittenField);
    return written;
}

// The text of each of the main window's 145 fields when it opens, by field name.
inline std::map<std::string, std::string> initialFieldTexts() {
    std::map<std::string, std::string> texts;
    const auto put = [&texts](std::string_view field, std::string_view text) {
        if (!texts.emplace(field, text).second)
            throw std::logic_error("field written twice: " + std::string(field));
    };
    for (const InputRow& input : kInputRows) put(input.field, input.initialText);
    for (const StatsRow& row : kStatsRows) put(row.headingField, row.headingText);
    for (const ControlRow& heading : kPowerHeadings) {
        if (heading.name.starts_with("Edit"))
            put(heading.name, heading.text);
    }
    for (const PowerRow& row : kPowerRows) put(row.schoolField, row.schoolText);
    for (const ResultGroupRow& group : kResultGroups) {
        put(group.minimumHeading, kMinimumHeadingText);
        put(group.maximumHeading, kMaximumHeadingText);
    }
    for (const SpellRow& spell : kSpellRows) {
        put(spell.nameField, spell.displayName);
        put(spell.minimumField, kResultInitialText);
        put(spell.maximumField, kResultInitialText);
    }
    return texts;
}

// The buttons that are never shown: each result group's hidden "Degat" and "Aide".
inline std::vector<std::string_view> hiddenButtons() {
    std::vector<std::string_view> buttons;
    for (const ResultGroupRow& group : kResultGroups) {
        if (!group.runButton.empty())
            buttons.push_back(group.runButton);
        buttons.push_back(group.helpButton);
    }
    return buttons;
}

inline const WindowRow& windowRow(std::string_view objectName) {
    for (const WindowRow& window : kWindows) {
        if (window.objectName == objectName)
            return window;
    }
    throw std::invalid_argument("no window " + std::string(objectName));
}

struct DesignedPlace {
    std::string_view control;
    std::string_view container;  // empty: the window itself
    DesignedRect rect;
    int fontHeight;  // in pixels
};

// Every control of the main window at its designed place, with the height of its font.
inline std::vector<DesignedPlace> mainWindowPlaces() {
    const int windowFont = windowRow("Vrel").fontHeight;
    const auto font = [windowFont](int height) { return height != 0 ? height : windowFont; };
    std::vector<DesignedPlace> places;
    for (const ControlRow& control : kWindowControls)
        places.push_back({control.name, "", control.rect, font(control.fontHeight)});
    for (const StatsRow& row : kStatsRows) {
        places.push_back({row.headingField, "GroupBox1",
                          {kStatsHeadingLeft, row.top, kStatsHeadingWidth, kFieldHeight},
                          windowFont});
        places.push_back({row.valueField, "GroupBox1",
                          {kStatsValueLeft, row.top, kStatsValueWidth, kFieldHeight},
                          windowFont});
    }
    for (const ControlRow& heading : kPowerHeadings)
        places.push_back({heading.name, "GroupBox2", heading.rect, font(heading.fontHeight)});
    for (const PowerRow& row : kPowerRows) {
        places.push_back({row.schoolField, "GroupBox2",
                          {kPowerSchoolLeft, row.top, kPowerSchoolWidth, kFieldHeight},
                          windowFont});
        places.push_back({row.powerField, "GroupBox2",
                          {kPowerLeft, row.top, kPowerWidth, kFieldHeight},
                          windowFont});
        places.push_back({row.resistanceField, "GroupBox2",
                          {kResistanceLeft, row.top, kResistanceWidth, kFieldHeight},
                          windowFont});
    }
    for (const ResultGroupRow& group : kResultGroups) {
        if (!group.runButton.empty())
            places.push_back({group.runButton, group.groupBox, kRunButtonCell, windowFont});
        places.push_back({group.helpButton, group.groupBox, kHelpButtonCell, windowFont});
        places.push_back({group.minimumHeading, group.groupBox, kMinimumHeadingCell, windowFont});
        places.push_back({group.maximumHeading, group.groupBox, kMaximumHeadingCell, windowFont});
        for (const SpellRow& spell : kSpellRows) {
            if (spell.school != group.school)
                continue;
            const auto inRow = [&spell](DesignedRect cell) {
                cell.top += kSpellRowPitch * (spell.row - 1);
                return cell;
            };
            places.push_back(
                {spell.nameField, group.groupBox, inRow(kSpellNameCell), kSpellNameFontHeight});
            places.push_back(
                {spell.minimumField, group.groupBox, inRow(kMinimumCell), windowFont});
            places.push_back(
                {spell.maximumField, group.groupBox, inRow(kMaximumCell), windowFont});
        }
    }
    return places;
}

// The controls of the Help or About window ("Form6" or "Form5") at their designed places.
inline std::vector<DesignedPlace> staticWindowPlaces(std::string_view window) {
    if (window != "Form6" && window != "Form5")
        throw std::invalid_argument("no static window " + std::string(window));
    const int windowFont = windowRow(window).fontHeight;
    std::vector<DesignedPlace> places;
    for (const ControlRow& control :
         window == "Form6" ? std::span<const ControlRow>(kHelpWindowControls)
                           : std::span<const ControlRow>(kAboutWindowControls)) {
        places.push_back({control.name, "", control.rect,
                          control.fontHeight != 0 ? control.fontHeight : windowFont});
    }
    return places;
}

// The main window's own control of that name.
inline const ControlRow& windowControl(std::string_view name) {
    for (const ControlRow& control : kWindowControls) {
        if (control.name == name)
            return control;
    }
    throw std::invalid_argument("no window-level control " + std::string(name));
}

// The names of the Tab stops, in the order Tab reaches them.
inline std::vector<std::string> tabStopNames() {
    std::vector<std::string> names;
    for (const TabStop& stop : kTabStops) names.emplace_back(stop.control);
    return names;
}

}  // namespace vrel::expectations
