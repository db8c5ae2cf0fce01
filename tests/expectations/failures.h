#pragma once

// Failures in the middle of an all-schools run ("Degat" at the default inputs but for the typed
// ones), written out by hand: which schools are written before the run ends, and the message the
// user sees, full stop included. Every result field of the other schools keeps its text.

#include <array>
#include <string_view>

namespace vrel::expectations {

inline constexpr std::string_view kDivisionByZero = "Division par zéro en virgule flottante.";
inline constexpr std::string_view kInvalidOperation = "Opération en virgule flottante incorrecte.";

struct TypedInput {
    std::string_view field;  // empty: no more inputs
    std::string_view text;
};

struct RunFailureRow {
    std::string_view name;
    std::array<TypedInput, 4> typed;
    // The schools whose every result field is written, in the order the run writes them; empty
    // entries end the list.
    std::array<std::string_view, 7> writtenSchools;
    // A field of the failing school written before the failure, and its text; empty if none.
    std::string_view partlyWrittenField;
    std::string_view partlyWrittenText;
    std::string_view message;
};

inline constexpr std::array<RunFailureRow, 11> kRunFailures{{
    {"IntelligenceNotANumber",
     {{{"Edit1", "abc"}}},
     {},
     "",
     "",
     "'abc' n'est pas une valeur entière correcte."},
    {"EmptyLevel",
     {{{"Edit112", ""}}},
     {"Arcane", "Fire", "Water", "Air", "Earth", "Necromancy"},
     "",
     "",
     "'' n'est pas une valeur entière correcte."},
    {"WisdomReadBeforeIntelligenceInAir",
     {{{"Edit2", "sagesse"}}},
     {"Arcane", "Fire", "Water"},
     "",
     "",
     "'sagesse' n'est pas une valeur entière correcte."},
    {"WaterResistanceZero", {{{"Edit22", "0"}}}, {"Arcane", "Fire"}, "", "", kDivisionByZero},
    {"WaterPowerAndResistanceZero",
     {{{"Edit21", "0"}, {"Edit22", "0"}}},
     {"Arcane", "Fire"},
     "",
     "",
     kInvalidOperation},
    {"WaterPowerReadBeforeItsResistanceFails",
     {{{"Edit21", "x"}, {"Edit22", "0"}}},
     {"Arcane", "Fire"},
     "",
     "",
     "'x' n'est pas une valeur entière correcte."},
    {"EarthPowerTypedWithASpace",
     {{{"Edit27", "100 "}}},
     {"Arcane", "Fire", "Water", "Air"},
     "",
     "",
     "'100 ' n'est pas une valeur entière correcte."},
    {"LevelMinusTen",
     {{{"Edit112", "-10"}}},
     {"Arcane", "Fire", "Water", "Air", "Earth", "Necromancy"},
     "",
     "",
     kDivisionByZero},
    {"LevelWrapsToZero",  // 2 x 2147483638 + 20 wraps to 0
     {{{"Edit112", "2147483638"}}},
     {"Arcane", "Fire", "Water", "Air", "Earth", "Necromancy"},
     "",
     "",
     kDivisionByZero},
    {"LightRatioBeforeLevelDivisor",
     {{{"Edit30", "0"}, {"Edit31", "0"}, {"Edit112", "-10"}}},
     {"Arcane", "Fire", "Water", "Air", "Earth", "Necromancy"},
     "",
     "",
     kInvalidOperation},
    {"LightMaximumBeyondSixtyFourBits",
     {{{"Edit2", "2147483536"}, {"Edit112", "-9"}, {"Edit30", "64"}, {"Edit31", "1"}}},
     {"Arcane", "Fire", "Water", "Air", "Earth", "Necromancy"},
     "Edit107",
     "9223372036854750720",
     kInvalidOperation},
}};

}  // namespace vrel::expectations
