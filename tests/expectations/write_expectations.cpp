// Prints every table of expectations as one JSON document on stdout, for suites written in other
// languages (the web edition's browser tests) to take the very same rows.

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "forms/json_writer.h"
#include "tests/expectations/accessible_fields.h"
#include "tests/expectations/failures.h"
#include "tests/expectations/main_window.h"
#include "tests/expectations/results.h"

namespace {

using namespace vrel::expectations;
using vrel::forms::JsonWriter;
using vrel::forms::writeRect;

// Writes a 24-bit colour as a '#' and six upper-case hex digits, so kDarkGreen 0x008000 comes out
// as "#008000" and kRed as "#FF0000".
void writeColour(JsonWriter& json, std::uint32_t colour) {
    // Eight bytes hold the '#', six digits and the terminating NUL; snprintf cuts longer output to
    // fit, so a value above 24 bits would lose its last digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour));
    json.value(std::string_view(hex));
}

// "name": [rows...], each row an object whose members writeRow writes.
template <class Table, class WriteRow>
void writeTable(JsonWriter& json, std::string_view name, const Table& rows, WriteRow writeRow) {
    // The key opens the array and each row gets its own object; writeRow only adds members to the
    // object opened here, which is closed again after it returns.
    json.key(name).beginArray();
    for (const auto& row : rows) {
        json.beginObject();
        writeRow(json, row);
        json.endObject();
    }
    json.endArray();
}

// Shared by every table of plain controls (main window controls, power headings, help and About
// windows), so all of them carry the same four members.
void writeControlRow(JsonWriter& json, const ControlRow& control) {
    json.key("name").value(control.name);
    writeRect(json.key("rect"), control.rect);
    json.key("text").value(control.text);
    json.key("fontHeight").value(control.fontHeight);
}

// Writes the tables of results.h in its order: spell rows, the initial result text, input rows,
// then the school runs.
void writeResults(JsonWriter& json) {
    // Each lambda is given the same writer as row, with the row's object already open.
    writeTable(json, "spellRows", kSpellRows, [](JsonWriter& row, const SpellRow& spell) {
        row.key("school").value(spell.school);
        row.key("row").value(spell.row);
        row.key("displayName").value(spell.displayName);
        row.key("tooltip").value(spell.tooltip);
        // key returns the writer itself, so the colour string becomes the value of "colour".
        writeColour(row.key("colour"), spell.colour);
        row.key("nameField").value(spell.nameField);
        row.key("minimumField").value(spell.minimumField);
        row.key("maximumField").value(spell.maximumField);
        row.key("defaultMinimum").value(spell.defaultMinimum);
        row.key("defaultMaximum").value(spell.defaultMaximum);
    });
    // A single string rather than a table, since every result field starts with the same text.
    json.key("resultInitialText").value(kResultInitialText);
    writeTable(json, "inputRows", kInputRows, [](JsonWriter& row, const InputRow& input) {
        row.key("field").value(input.field);
        row.key("meaning").value(input.meaning);
        row.key("initialText").value(input.initialText);
    });
    writeTable(json, "schoolRuns", kSchoolRuns, [](JsonWriter& row, const SchoolRunRow& run) {
        row.key("school").value(run.school);
        row.key("button").value(run.button);
        row.key("handler").value(run.handler);
    });
}

// Each failure row holds what was typed, the schools whose results were written, the field left
// partly written with its text, and the message.
void writeFailures(JsonWriter& json) {
    writeTable(json, "runFailures", kRunFailures,
               [](JsonWriter& row, const RunFailureRow& failure) {
                   row.key("name").value(failure.name);
                   row.key("typed").beginArray();
                   for (const TypedInput& input : failure.typed) {
                       // Entries whose field name is empty are left out, so the array holds only
                       // the typed inputs that name a field.
                       if (input.field.empty())
                           continue;
                       row.beginObject();
                       row.key("field").value(input.field);
                       row.key("text").value(input.text);
                       row.endObject();
                   }
                   row.endArray();
                   row.key("writtenSchools").beginArray();
                   // Empty school names are skipped the same way, leaving only the named schools
                   // in the array.
                   for (std::string_view school : failure.writtenSchools) {
                       if (!school.empty())
                           row.value(school);
                   }
                   row.endArray();
                   // These three members are written even when empty, so a reader always finds the
                   // same keys in every row.
                   row.key("partlyWrittenField").value(failure.partlyWrittenField);
                   row.key("partlyWrittenText").value(failure.partlyWrittenText);
                   row.key("message").value(failure.message);
               });
}

// Writes the main window: its own rows, its controls, the stats and power grids, the result
// groups, the cell layout they share and the accessible names.
void writeMainWindow(JsonWriter& json) {
    writeTable(json, "windows", kWindows, [](JsonWriter& row, const WindowRow& window) {
        row.key("objectName").value(window.objectName);
        row.key("className").value(window.className);
        row.key("caption").value(window.caption);
        writeRect(row.key("outer"), window.outer);
        row.key("fontHeight").value(window.fontHeight);
    });
    writeTable(json, "windowControls", kWindowControls, writeControlRow);
    writeTable(json, "statsRows", kStatsRows, [](JsonWriter& row, const StatsRow& stats) {
        row.key("top").value(stats.top);
        row.key("headingField").value(stats.headingField);
        row.key("headingText").value(stats.headingText);
        row.key("valueField").value(stats.valueField);
    });
    // Each column rect carries left, width and height; top is written as 0, since each row's own
    // top comes from statsRows.
    json.key("statsColumns").beginObject();
    writeRect(json.key("heading"),
              DesignedRect{kStatsHeadingLeft, 0, kStatsHeadingWidth, kFieldHeight});
    writeRect(json.key("value"), DesignedRect{kStatsValueLeft, 0, kStatsValueWidth, kFieldHeight});
    json.endObject();
    // Power headings are plain controls, so they reuse writeControlRow.
    writeTable(json, "powerHeadings", kPowerHeadings, writeControlRow);
    writeTable(json, "powerRows", kPowerRows, [](JsonWriter& row, const PowerRow& power) {
        row.key("school").value(power.school);
        row.key("top").value(power.top);
        row.key("schoolField").value(power.schoolField);
        row.key("schoolText").value(power.schoolText);
        row.key("powerField").value(power.powerField);
        row.key("resistanceField").value(power.resistanceField);
    });
    // Same pattern for the three columns of power rows, whose tops come from powerRows.
    json.key("powerColumns").beginObject();
    writeRect(json.key("school"),
              DesignedRect{kPowerSchoolLeft, 0, kPowerSchoolWidth, kFieldHeight});
    writeRect(json.key("power"), DesignedRect{kPowerLeft, 0, kPowerWidth, kFieldHeight});
    writeRect(json.key("resistance"),
              DesignedRect{kResistanceLeft, 0, kResistanceWidth, kFieldHeight});
    json.endObject();
    // Result group rows carry only the names of their controls; the cells those controls occupy
    // are written once, below, in resultGrid.
    writeTable(json, "resultGroups", kResultGroups,
               [](JsonWriter& row, const ResultGroupRow& group) {
                   row.key("school").value(group.school);
                   row.key("groupBox").value(group.groupBox);
                   row.key("runButton").value(group.runButton);
                   row.key("helpButton").value(group.helpButton);
                   row.key("minimumHeading").value(group.minimumHeading);
                   row.key("maximumHeading").value(group.maximumHeading);
               });
    // One cell layout for every result group, each cell a rect followed by its text where it has
    // one, then the pitch and font height as plain numbers.
    json.key("resultGrid").beginObject();
    writeRect(json.key("runButton"), kRunButtonCell);
    json.key("runButtonText").value(kRunButtonText);
    writeRect(json.key("helpButton"), kHelpButtonCell);
    json.key("helpButtonText").value(kHelpButtonText);
    writeRect(json.key("minimumHeading"), kMinimumHeadingCell);
    json.key("minimumHeadingText").value(kMinimumHeadingText);
    writeRect(json.key("maximumHeading"), kMaximumHeadingCell);
    json.key("maximumHeadingText").value(kMaximumHeadingText);
    writeRect(json.key("spellName"), kSpellNameCell);
    writeRect(json.key("minimum"), kMinimumCell);
    writeRect(json.key("maximum"), kMaximumCell);
    json.key("rowPitch").value(kSpellRowPitch);
    json.key("spellNameFontHeight").value(kSpellNameFontHeight);
    json.endObject();
    // Accessible names and descriptions of fields, then of visible buttons, in the rows the forms
    // test compares with the form.
    writeTable(json, "accessibleFields", kAccessibleFields,
               [](JsonWriter& row, const AccessibleField& field) {
                   row.key("field").value(field.field);
                   row.key("name").value(field.name);
                   row.key("description").value(field.description);
               });
    writeTable(json, "accessibleButtons", kAccessibleButtons,
               [](JsonWriter& row, const AccessibleButton& button) {
                   row.key("button").value(button.button);
                   row.key("text").value(button.text);
                   row.key("name").value(button.name);
               });
    json.key("menuBarName").value(kMenuBarName);
}

// Writes the help and About windows' controls, the menu bar and its items, the page description,
// the help buttons and the Tab order.
void writeStaticWindowsAndMenu(JsonWriter& json) {
    writeTable(json, "helpWindowControls", kHelpWindowControls, writeControlRow);
    writeTable(json, "aboutWindowControls", kAboutWindowControls, writeControlRow);
    json.key("menuBar").value(kMenuBar);
    json.key("pageDescription").value(kPageDescription);
    writeTable(json, "menuItems", kMenuItems, [](JsonWriter& row, const MenuItemRow& item) {
        row.key("menu").value(item.menu);
        row.key("menuCaption").value(item.menuCaption);
        row.key("item").value(item.item);
        row.key("itemCaption").value(item.itemCaption);
        row.key("opens").value(item.opens);
    });
    writeTable(json, "helpButtons", kHelpButtons, [](JsonWriter& row, const HelpButtonRow& help) {
        row.key("button").value(help.button);
        row.key("message").value(help.message);
    });
    // initialFocus is a single value, written just before the tab stops it belongs with.
    json.key("initialFocus").value(kInitialFocus);
    writeTable(json, "tabStops", kTabStops, [](JsonWriter& row, const TabStop& stop) {
        row.key("container").value(stop.container);
        row.key("control").value(stop.control);
    });
}

}  // namespace

// Builds the whole document in memory and prints it only at the end, so if a writer call throws
// nothing reaches stdout.
int main() {
    JsonWriter json;
    // All four sections write into this one top-level object, so their keys share one namespace
    // and must not repeat across sections.
    json.beginObject();
    writeResults(json);
    writeFailures(json);
    writeMainWindow(json);
    writeStaticWindowsAndMenu(json);
    json.endObject();
    std::fputs(json.text().c_str(), stdout);
    std::fputc('\n', stdout);
    // A failed flush gives exit code 1, so a caller reading the JSON through a pipe sees that the
    // write failed rather than taking a cut document.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
