// Prints every table of expectations as one JSON document on stdout, for suites written in other
// languages (the web edition's browser tests) to take the very same rows.

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/expectations/failures.h"
#include "tests/expectations/main_window.h"
#include "tests/expectations/results.h"

namespace {

using namespace vrel::expectations;

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;  // UTF-8 passes through whole
        }
    }
    return out + '"';
}

std::string colourName(std::uint32_t colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour));
    return quoted(hex);
}

std::string rectObject(const DesignedRect& rect) {
    return "{\"left\": " + std::to_string(rect.left) + ", \"top\": " + std::to_string(rect.top) +
           ", \"width\": " + std::to_string(rect.width) +
           ", \"height\": " + std::to_string(rect.height) + "}";
}

// Writes "name": [rows...], each row made by describe; first says whether no key came before.
template <class Table, class Describe>
void writeTable(bool& first, std::string_view name, const Table& rows, Describe describe) {
    std::printf("%s\n  %s: [", first ? "" : ",", quoted(name).c_str());
    first = false;
    bool firstRow = true;
    for (const auto& row : rows) {
        std::printf("%s\n    {%s}", firstRow ? "" : ",", describe(row).c_str());
        firstRow = false;
    }
    std::printf("\n  ]");
}

void writeValue(bool& first, std::string_view name, const std::string& value) {
    std::printf("%s\n  %s: %s", first ? "" : ",", quoted(name).c_str(), value.c_str());
    first = false;
}

std::string field(std::string_view name, const std::string& value) {
    return quoted(name) + ": " + value;
}

std::string controlRow(const ControlRow& control) {
    return field("name", quoted(control.name)) + ", " + field("rect", rectObject(control.rect)) +
           ", " + field("text", quoted(control.text)) + ", " +
           field("fontHeight", std::to_string(control.fontHeight));
}

}  // namespace

int main() {
    bool first = true;
    std::printf("{");
    writeTable(first, "spellRows", kSpellRows, [](const SpellRow& spell) {
        return field("school", quoted(spell.school)) + ", " +
               field("row", std::to_string(spell.row)) + ", " +
               field("displayName", quoted(spell.displayName)) + ", " +
               field("tooltip", quoted(spell.tooltip)) + ", " +
               field("colour", colourName(spell.colour)) + ", " +
               field("nameField", quoted(spell.nameField)) + ", " +
               field("minimumField", quoted(spell.minimumField)) + ", " +
               field("maximumField", quoted(spell.maximumField)) + ", " +
               field("defaultMinimum", quoted(spell.defaultMinimum)) + ", " +
               field("defaultMaximum", quoted(spell.defaultMaximum));
    });
    writeValue(first, "resultInitialText", quoted(kResultInitialText));
    writeTable(first, "inputRows", kInputRows, [](const InputRow& input) {
        return field("field", quoted(input.field)) + ", " +
               field("meaning", quoted(input.meaning)) + ", " +
               field("initialText", quoted(input.initialText));
    });
    writeTable(first, "schoolRuns", kSchoolRuns, [](const SchoolRunRow& run) {
        return field("school", quoted(run.school)) + ", " + field("button", quoted(run.button)) +
               ", " + field("handler", quoted(run.handler));
    });
    writeTable(first, "runFailures", kRunFailures, [](const RunFailureRow& failure) {
        std::string typed, schools;
        for (const TypedInput& input : failure.typed) {
            if (input.field.empty())
                continue;
            typed += (typed.empty() ? "" : ", ") + std::string("{") +
                     field("field", quoted(input.field)) + ", " +
                     field("text", quoted(input.text)) + "}";
        }
        for (std::string_view school : failure.writtenSchools) {
            if (!school.empty())
                schools += (schools.empty() ? "" : ", ") + quoted(school);
        }
        return field("name", quoted(failure.name)) + ", " + field("typed", "[" + typed + "]") +
               ", " + field("writtenSchools", "[" + schools + "]") + ", " +
               field("partlyWrittenField", quoted(failure.partlyWrittenField)) + ", " +
               field("partlyWrittenText", quoted(failure.partlyWrittenText)) + ", " +
               field("message", quoted(failure.message));
    });
    writeTable(first, "windows", kWindows, [](const WindowRow& window) {
        return field("objectName", quoted(window.objectName)) + ", " +
               field("className", quoted(window.className)) + ", " +
               field("caption", quoted(window.caption)) + ", " +
               field("outer", rectObject(window.outer)) + ", " +
               field("fontHeight", std::to_string(window.fontHeight));
    });
    writeTable(first, "windowControls", kWindowControls, controlRow);
    writeTable(first, "statsRows", kStatsRows, [](const StatsRow& row) {
        return field("top", std::to_string(row.top)) + ", " +
               field("headingField", quoted(row.headingField)) + ", " +
               field("headingText", quoted(row.headingText)) + ", " +
               field("valueField", quoted(row.valueField));
    });
    writeValue(first, "statsColumns",
               "{\"heading\": " +
                   rectObject({kStatsHeadingLeft, 0, kStatsHeadingWidth, kFieldHeight}) +
                   ", \"value\": " +
                   rectObject({kStatsValueLeft, 0, kStatsValueWidth, kFieldHeight}) + "}");
    writeTable(first, "powerHeadings", kPowerHeadings, controlRow);
    writeTable(first, "powerRows", kPowerRows, [](const PowerRow& row) {
        return field("school", quoted(row.school)) + ", " +
               field("top", std::to_string(row.top)) + ", " +
               field("schoolField", quoted(row.schoolField)) + ", " +
               field("schoolText", quoted(row.schoolText)) + ", " +
               field("powerField", quoted(row.powerField)) + ", " +
               field("resistanceField", quoted(row.resistanceField));
    });
    writeValue(first, "powerColumns",
               "{\"school\": " +
                   rectObject({kPowerSchoolLeft, 0, kPowerSchoolWidth, kFieldHeight}) +
                   ", \"power\": " + rectObject({kPowerLeft, 0, kPowerWidth, kFieldHeight}) +
                   ", \"resistance\": " +
                   rectObject({kResistanceLeft, 0, kResistanceWidth, kFieldHeight}) + "}");
    writeTable(first, "resultGroups", kResultGroups, [](const ResultGroupRow& group) {
        return field("school", quoted(group.school)) + ", " +
               field("groupBox", quoted(group.groupBox)) + ", " +
               field("runButton", quoted(group.runButton)) + ", " +
               field("helpButton", quoted(group.helpButton)) + ", " +
               field("minimumHeading", quoted(group.minimumHeading)) + ", " +
               field("maximumHeading", quoted(group.maximumHeading));
    });
    writeValue(first, "resultGrid",
               "{\"runButton\": " + rectObject(kRunButtonCell) +
                   ", \"runButtonText\": " + quoted(kRunButtonText) +
                   ", \"helpButton\": " + rectObject(kHelpButtonCell) +
                   ", \"helpButtonText\": " + quoted(kHelpButtonText) +
                   ", \"minimumHeading\": " + rectObject(kMinimumHeadingCell) +
                   ", \"minimumHeadingText\": " + quoted(kMinimumHeadingText) +
                   ", \"maximumHeading\": " + rectObject(kMaximumHeadingCell) +
                   ", \"maximumHeadingText\": " + quoted(kMaximumHeadingText) +
                   ", \"spellName\": " + rectObject(kSpellNameCell) +
                   ", \"minimum\": " + rectObject(kMinimumCell) +
                   ", \"maximum\": " + rectObject(kMaximumCell) +
                   ", \"rowPitch\": " + std::to_string(kSpellRowPitch) +
                   ", \"spellNameFontHeight\": " + std::to_string(kSpellNameFontHeight) + "}");
    writeTable(first, "helpWindowControls", kHelpWindowControls, controlRow);
    writeTable(first, "aboutWindowControls", kAboutWindowControls, controlRow);
    writeValue(first, "menuBar", quoted(kMenuBar));
    writeTable(first, "menuItems", kMenuItems, [](const MenuItemRow& item) {
        return field("menu", quoted(item.menu)) + ", " +
               field("menuCaption", quoted(item.menuCaption)) + ", " +
               field("item", quoted(item.item)) + ", " +
               field("itemCaption", quoted(item.itemCaption)) + ", " +
               field("opens", quoted(item.opens));
    });
    writeTable(first, "helpButtons", kHelpButtons, [](const HelpButtonRow& row) {
        return field("button", quoted(row.button)) + ", " + field("message", quoted(row.message));
    });
    writeValue(first, "initialFocus", quoted(kInitialFocus));
    writeTable(first, "tabStops", kTabStops, [](const TabStop& stop) {
        return field("container", quoted(stop.container)) + ", " +
               field("control", quoted(stop.control));
    });
    std::printf("\n}\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
}
