#pragma once

// What the calculation must give, written out by hand: every spell with its fields and its results
// at the default inputs, and every input field with its text at start-up. Nothing here comes from
// the code under test; every suite (calc, forms, both windows, the page) reads its rows from here.

#include <array>
#include <cstdint>
#include <string_view>

namespace vrel::expectations {

// The 24-bit colours of the spell names: the damage passes the armour class, or it does not.
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kDarkGreen = 0x008000;

struct SpellRow {
    std::string_view school;  // "Fire", "Water", "Air", "Earth", "Light", "Necromancy", "Arcane"
    int row;                  // 1 = the top row of the school's group
    std::string_view displayName;
    std::string_view tooltip;
    std::uint32_t colour;  // kRed or kDarkGreen
    std::string_view nameField;
    std::string_view minimumField;
    std::string_view maximumField;
    std::string_view defaultMinimum;  // the texts after "Degat" at the default inputs
    std::string_view defaultMaximum;
};

inline constexpr std::array<SpellRow, 35> kSpellRows{{
    {"Fire", 1, "Fire dart", "Dard de feu", kDarkGreen, "Edit3", "Edit36", "Edit47", "8", "24"},
    {"Fire", 2, "Flaming Arrow", "Fleche enflamme", kDarkGreen, "Edit4", "Edit37", "Edit48", "18",
     "45"},
    {"Fire", 3, "Fire Bolt", "Eclair de feu", kDarkGreen, "Edit8", "Edit38", "Edit49", "33", "77"},
    {"Fire", 4, "Fireball", "Boule de feu", kDarkGreen, "Edit5", "Edit39", "Edit50", "39", "90"},
    {"Fire", 5, "Flame Wave", "Vague de flammes", kDarkGreen, "Edit11", "Edit40", "Edit51", "55",
     "125"},
    {"Fire", 6, "Rain of Fire", "Pluie d'etincelles", kDarkGreen, "Edit12", "Edit41", "Edit53",
     "71", "159"},
    {"Fire", 7, "Flare", "Flamme", kRed, "Edit10", "Edit42", "Edit52", "68", "125"},
    {"Fire", 8, "Firestorm", "Tempetes de flammes", kDarkGreen, "Edit9", "Edit43", "Edit54", "100",
     "221"},
    {"Fire", 9, "Inferno", "Inferno", kRed, "Edit14", "Edit44", "Edit55", "93", "168"},
    {"Fire", 10, "Meteor", "Meteorite", kDarkGreen, "Edit13", "Edit45", "Edit56", "129", "285"},
    {"Water", 1, "Ice shard", "Eclat de glace", kDarkGreen, "Edit61", "Edit60", "Edit59", "15",
     "35"},
    {"Water", 2, "Freeze", "Gel", kRed, "Edit62", "Edit63", "Edit64", "23", "42"},
    {"Water", 3, "Ice Bolt", "Eclair de glace", kDarkGreen, "Edit67", "Edit66", "Edit65", "34",
     "72"},
    {"Water", 4, "Ice Ball", "Boule de glace", kDarkGreen, "Edit68", "Edit69", "Edit70", "56",
     "116"},
    {"Water", 5, "Glacier", "Glacier", kDarkGreen, "Edit73", "Edit72", "Edit71", "67", "138"},
    {"Water", 6, "Ice Storm", "Tempete de glace", kDarkGreen, "Edit74", "Edit75", "Edit76", "78",
     "160"},
    {"Water", 7, "Blizzard", "Blizzard", kRed, "Edit79", "Edit78", "Edit77", "76", "127"},
    {"Water", 8, "Avalanche", "Avalanche", kDarkGreen, "Edit80", "Edit81", "Edit82", "98", "198"},
    {"Water", 9, "Tsunami", "Tsunami", kRed, "Edit85", "Edit84", "Edit83", "97", "161"},
    {"Air", 1, "Dust devil", "Tourbillon", kRed, "Edit88", "Edit89", "Edit90", "8", "23"},
    {"Air", 2, "Lightning Bolt", "Eclair", kRed, "Edit93", "Edit92", "Edit91", "14", "39"},
    {"Air", 3, "Call Lightning", "Invocation de la Foudre", kRed, "Edit94", "Edit95", "Edit97",
     "22", "58"},
    {"Air", 4, "Chain Lightning", "Chaine d'eclair", kRed, "Edit99", "Edit98", "Edit96", "25",
     "65"},
    {"Air", 5, "Tornado", "Tornade", kDarkGreen, "Edit101", "Edit106", "Edit105", "71", "214"},
    {"Air", 6, "Hurricane", "Ouragan", kDarkGreen, "Edit102", "Edit103", "Edit104", "79", "237"},
    {"Earth", 1, "Stone Shard", "Eclat de Pierre", kDarkGreen, "Edit116", "Edit126", "Edit115",
     "13", "21"},
    {"Earth", 2, "Shatter", "Fracassement", kRed, "Edit117", "Edit118", "Edit119", "28", "32"},
    {"Earth", 3, "Earthquake", "Seisme", kDarkGreen, "Edit122", "Edit121", "Edit120", "75", "103"},
    {"Earth", 4, "Boulders", "Eboulement", kDarkGreen, "Edit123", "Edit124", "Edit125", "104",
     "140"},
    {"Light", 1, "Turn undead", "Repousser les mort vivant", kRed, "Edit100", "Edit107", "Edit110",
     "17", "23"},
    {"Necromancy", 1, "Lesser Drain", "Absorption de Vie Mineure", kRed, "Edit131", "Edit130",
     "Edit129", "11", "23"},
    {"Necromancy", 2, "Drain life", "Absorption de Vie", kRed, "Edit132", "Edit133", "Edit134",
     "18", "36"},
    {"Necromancy", 3, "Greater Drain", "Absorption de Vie Majeure", kRed, "Edit137", "Edit136",
     "Edit135", "32", "59"},
    {"Necromancy", 4, "Soulsteal", "Vol d'ame", kRed, "Edit138", "Edit139", "Edit140", "50", "93"},
    {"Arcane", 1, "Mana Burst", "Explosion de mana", kRed, "Edit141", "Edit142", "Edit145", "35",
     "60"},
}};

// The text of every result field before the first run.
inline constexpr std::string_view kResultInitialText = "0";

struct InputRow {
    std::string_view field;
    std::string_view meaning;
    std::string_view initialText;
};

inline constexpr std::array<InputRow, 15> kInputRows{{
    {"Edit1", "Intelligence", "25"},
    {"Edit2", "Wisdom", "25"},
    {"Edit112", "Level", "1"},
    {"Edit15", "Fire power", "100"},
    {"Edit16", "Fire resistance", "100"},
    {"Edit21", "Water power", "100"},
    {"Edit22", "Water resistance", "100"},
    {"Edit24", "Air power", "100"},
    {"Edit25", "Air resistance", "100"},
    {"Edit27", "Earth power", "100"},
    {"Edit28", "Earth resistance", "100"},
    {"Edit30", "Light power", "100"},
    {"Edit31", "Light resistance", "100"},
    {"Edit33", "Necromancy power", "100"},
    {"Edit34", "Necromancy resistance", "100"},
}};

struct SchoolRunRow {
    std::string_view school;
    std::string_view button;  // the hidden "Degat" button whose click starts the run
    std::string_view handler;
};

// The school runs in the order in which the all-schools run starts them, after its Arcane row.
inline constexpr std::array<SchoolRunRow, 6> kSchoolRuns{{
    {"Fire", "Button2", "Button2Click"},
    {"Water", "Button5", "Button5Click"},
    {"Air", "Button7", "Button7Click"},
    {"Earth", "Button11", "Button11Click"},
    {"Necromancy", "Button13", "Button13Click"},
    {"Light", "Button9", "Button9Click"},
}};

}  // namespace vrel::expectations
