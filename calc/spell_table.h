/*
 * Holds the constant tables that the calculation reads. For each school, indexed by School, they
 * give its captions, formula family, statistic, and power and resistance field names. They also
 * list the input fields with their start-up texts, and the spells grouped by school, each with its
 * divisor, base range and the names of its display and result fields. spellsOf slices one school's
 * contiguous rows out of kSpells. Static assertions check at compile time the grouping, the row
 * numbering, the divisors and the base ranges.
 */
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace vrel {

// The schools in the order of the power/resistance rows, Arcane last.
enum class School { Fire, Water, Air, Earth, Light, Necromancy, Arcane };
// Must equal the number of School enumerators, because kSchools is indexed by an enumerator's
// value.
inline constexpr std::size_t kSchoolCount = 7;

// In these formulas S is the family's statistic, k the spell's divisor and P/R the school's power
// over resistance. Each operation is rounded in extended precision before the final truncation.
enum class FormulaFamily {
    OneStatistic,   // trunc((S / k + base) * P/R)
    TwoStatistics,  // trunc(((I / k + base) + W / k) * P/R)
    LevelScaled,    // trunc(((W / 16 + base) * P/R) * (W / (2L + 20)))
    Unscaled,       // trunc(I / k + base)
};

// Chooses which statistic the one-statistic and unscaled families read.
enum class Statistic { Intelligence, Wisdom };

// Red: the damage passes the enemy's armour class. Green: the armour class reduces it, which the
// shown numbers leave out.
enum class SpellColour { Red, Green };

// One entry of kSchools; groupCaption and rowLabel differ only for Necromancy and Arcane.
struct SchoolInfo {
    School school;
    std::string_view groupCaption;  // caption of the school's result group
    std::string_view rowLabel;      // label of its power/resistance row; empty for Arcane
    FormulaFamily family;
    Statistic statistic;          // the statistic of the one-statistic family
    std::string_view powerField;  // empty for Arcane
    std::string_view resistanceField;
};

// Entries must follow School enumerator order, because schoolInfo indexes by the enumerator and
// tableIsWellFormed checks that each entry sits at its own index.
inline constexpr std::array<SchoolInfo, kSchoolCount> kSchools{{
    {School::Fire, "Feu", "Feu", FormulaFamily::OneStatistic, Statistic::Intelligence, "Edit15",
     "Edit16"},
    {School::Water, "Eau", "Eau", FormulaFamily::OneStatistic, Statistic::Intelligence, "Edit21",
     "Edit22"},
    {School::Air, "Air", "Air", FormulaFamily::TwoStatistics, Statistic::Intelligence, "Edit24",
     "Edit25"},
    {School::Earth, "Terre", "Terre", FormulaFamily::OneStatistic, Statistic::Wisdom, "Edit27",
     "Edit28"},
    {School::Light, "Lumiere", "Lumiere", FormulaFamily::LevelScaled, Statistic::Wisdom, "Edit30",
     "Edit31"},
    {School::Necromancy, "Necromancie", "Necro", FormulaFamily::OneStatistic,
     Statistic::Intelligence, "Edit33", "Edit34"},
    {School::Arcane, "Arcane", "", FormulaFamily::Unscaled, Statistic::Intelligence, "", ""},
}};

// Constant-time lookup; School::Light, whose value is 4, returns kSchools[4].
constexpr const SchoolInfo& schoolInfo(School school) {
    return kSchools[static_cast<std::size_t>(school)];
}

// The order in which the all-schools run starts the school runs, after its own Arcane row.
inline constexpr std::array<School, 6> kAllSchoolsRunOrder{
    School::Fire, School::Water, School::Air, School::Earth, School::Necromancy, School::Light};

// The three statistic fields, shared by every school that reads them.
inline constexpr std::string_view kIntelligenceField = "Edit1";
inline constexpr std::string_view kWisdomField = "Edit2";
inline constexpr std::string_view kLevelField = "Edit112";

// Pairs a field name with the text the field holds at start-up; FieldStore fills its map from
// these.
struct InputField {
    std::string_view field;
    std::string_view initialText;
};

// Every input field of the window with its text at start-up.
inline constexpr std::array<InputField, 15> kInputFields{{
    {kIntelligenceField, "25"},
    {kWisdomField, "25"},
    {kLevelField, "1"},
    {"Edit15", "100"},
    {"Edit16", "100"},
    {"Edit21", "100"},
    {"Edit22", "100"},
    {"Edit24", "100"},
    {"Edit25", "100"},
    {"Edit27", "100"},
    {"Edit28", "100"},
    {"Edit30", "100"},
    {"Edit31", "100"},
    {"Edit33", "100"},
    {"Edit34", "100"},
}};

// The text that every result field holds until a run writes it.
inline constexpr std::string_view kInitialResultText = "0";

// One row of the damage table. divisor, minimumBase and maximumBase feed SpellFormula, which turns
// each of them into an Extended.
struct Spell {
    School school;
    int row;  // 1 = top row of its school
    std::string_view displayName;
    std::string_view tooltipName;  // French
    SpellColour colour;
    // The k of the family formula; tableIsWellFormed requires it to be positive.
    int divisor;
    // The bases must satisfy 0 < minimumBase < maximumBase, which is checked at compile time.
    int minimumBase;
    int maximumBase;
    std::string_view nameField;  // the read-only field that shows displayName
    std::string_view minimumField;
    std::string_view maximumField;
};

// Extra zero-filled entries would fail tableIsWellFormed, whose final check requires every entry
// to be consumed.
inline constexpr std::size_t kSpellCount = 35;

// The game's damage spells, grouped by school in the order of kSchools, top row first.
inline constexpr std::array<Spell, kSpellCount> kSpells{{
    // clang-format off
    {School::Fire, 1, "Fire dart", "Dard de feu", SpellColour::Green, 23, 7, 23, "Edit3", "Edit36", "Edit47"},
    {School::Fire, 2, "Flaming Arrow", "Fleche enflamme", SpellColour::Green, 19, 17, 44, "Edit4", "Edit37", "Edit48"},
    {School::Fire, 3, "Fire Bolt", "Eclair de feu", SpellColour::Green, 16, 32, 76, "Edit8", "Edit38", "Edit49"},
    {School::Fire, 4, "Fireball", "Boule de feu", SpellColour::Green, 14, 38, 89, "Edit5", "Edit39", "Edit50"},
    {School::Fire, 5, "Flame Wave", "Vague de flammes", SpellColour::Green, 12, 53, 123, "Edit11", "Edit40", "Edit51"},
    {School::Fire, 6, "Rain of Fire", "Pluie d'etincelles", SpellColour::Green, 10, 69, 157, "Edit12", "Edit41", "Edit53"},
    {School::Fire, 7, "Flare", "Flamme", SpellColour::Red, 9, 66, 123, "Edit10", "Edit42", "Edit52"},
    {School::Fire, 8, "Firestorm", "Tempetes de flammes", SpellColour::Green, 8, 97, 218, "Edit9", "Edit43", "Edit54"},
    {School::Fire, 9, "Inferno", "Inferno", SpellColour::Red, 8, 90, 165, "Edit14", "Edit44", "Edit55"},
    {School::Fire, 10, "Meteor", "Meteorite", SpellColour::Green, 7, 126, 282, "Edit13", "Edit45", "Edit56"},
    {School::Water, 1, "Ice shard", "Eclat de glace", SpellColour::Green, 20, 14, 34, "Edit61", "Edit60", "Edit59"},
    {School::Water, 2, "Freeze", "Gel", SpellColour::Red, 16, 22, 41, "Edit62", "Edit63", "Edit64"},
    {School::Water, 3, "Ice Bolt", "Eclair de glace", SpellColour::Green, 12, 32, 70, "Edit67", "Edit66", "Edit65"},
    {School::Water, 4, "Ice Ball", "Boule de glace", SpellColour::Green, 11, 54, 114, "Edit68", "Edit69", "Edit70"},
    {School::Water, 5, "Glacier", "Glacier", SpellColour::Green, 10, 65, 136, "Edit73", "Edit72", "Edit71"},
    {School::Water, 6, "Ice Storm", "Tempete de glace", SpellColour::Green, 9, 76, 158, "Edit74", "Edit75", "Edit76"},
    {School::Water, 7, "Blizzard", "Blizzard", SpellColour::Red, 8, 73, 124, "Edit79", "Edit78", "Edit77"},
    {School::Water, 8, "Avalanche", "Avalanche", SpellColour::Green, 8, 95, 195, "Edit80", "Edit81", "Edit82"},
    {School::Water, 9, "Tsunami", "Tsunami", SpellColour::Red, 7, 94, 158, "Edit85", "Edit84", "Edit83"},
    {School::Air, 1, "Dust devil", "Tourbillon", SpellColour::Red, 42, 7, 22, "Edit88", "Edit89", "Edit90"},
    {School::Air, 2, "Lightning Bolt", "Eclair", SpellColour::Red, 36, 13, 38, "Edit93", "Edit92", "Edit91"},
    {School::Air, 3, "Call Lightning", "Invocation de la Foudre", SpellColour::Red, 30, 21, 57, "Edit94", "Edit95", "Edit97"},
    {School::Air, 4, "Chain Lightning", "Chaine d'eclair", SpellColour::Red, 28, 24, 64, "Edit99", "Edit98", "Edit96"},
    {School::Air, 5, "Tornado", "Tornade", SpellColour::Green, 16, 68, 211, "Edit101", "Edit106", "Edit105"},
    {School::Air, 6, "Hurricane", "Ouragan", SpellColour::Green, 14, 76, 234, "Edit102", "Edit103", "Edit104"},
    {School::Earth, 1, "Stone Shard", "Eclat de Pierre", SpellColour::Green, 22, 12, 20, "Edit116", "Edit126", "Edit115"},
    {School::Earth, 2, "Shatter", "Fracassement", SpellColour::Red, 17, 27, 31, "Edit117", "Edit118", "Edit119"},
    {School::Earth, 3, "Earthquake", "Seisme", SpellColour::Green, 11, 73, 101, "Edit122", "Edit121", "Edit120"},
    {School::Earth, 4, "Boulders", "Eboulement", SpellColour::Green, 9, 102, 138, "Edit123", "Edit124", "Edit125"},
    {School::Light, 1, "Turn undead", "Repousser les mort vivant", SpellColour::Red, 16, 14, 19, "Edit100", "Edit107", "Edit110"},
    {School::Necromancy, 1, "Lesser Drain", "Absorption de Vie Mineure", SpellColour::Red, 38, 11, 23, "Edit131", "Edit130", "Edit129"},
    {School::Necromancy, 2, "Drain life", "Absorption de Vie", SpellColour::Red, 30, 18, 36, "Edit132", "Edit133", "Edit134"},
    {School::Necromancy, 3, "Greater Drain", "Absorption de Vie Majeure", SpellColour::Red, 24, 31, 58, "Edit137", "Edit136", "Edit135"},
    {School::Necromancy, 4, "Soulsteal", "Vol d'ame", SpellColour::Red, 18, 49, 92, "Edit138", "Edit139", "Edit140"},
    {School::Arcane, 1, "Mana Burst", "Explosion de mana", SpellColour::Red, 13, 34, 59, "Edit141", "Edit142", "Edit145"},
    // clang-format on
}};

// The rows of one school, top row first; the table keeps each school's rows together.
constexpr std::span<const Spell> spellsOf(School school) {
    // Linear scan that relies on each school's rows being contiguous, as tableIsWellFormed
    // enforces. For example, Water starts at index 10 and stops before 19, giving 9 rows.
    std::size_t first = 0;
    while (first < kSpells.size() && kSpells[first].school != school) ++first;
    // A school with no rows yields an empty span at the end of the table.
    std::size_t last = first;
    while (last < kSpells.size() && kSpells[last].school == school) ++last;
    return std::span<const Spell>(kSpells).subspan(first, last - first);
}

namespace detail {
// Walks kSchools and kSpells together. Each school must own a non-empty run of consecutive spells
// numbered 1, 2, 3 and so on, with a positive divisor and 0 < minimumBase < maximumBase, and every
// spell must be consumed by the end.
constexpr bool tableIsWellFormed() {
    std::size_t index = 0;
    for (const SchoolInfo& info : kSchools) {
        // Each entry must sit at its enumerator's index, so that schoolInfo finds it.
        if (&schoolInfo(info.school) != &info)
            return false;
        int row = 1;
        while (index < kSpells.size() && kSpells[index].school == info.school) {
            const Spell& spell = kSpells[index++];
            if (spell.row != row++ || spell.divisor <= 0)
                return false;
            if (spell.minimumBase <= 0 || spell.minimumBase >= spell.maximumBase)
                return false;
        }
        // If row is still 1, the school had no spells.
        if (row == 1)
            return false;
    }
    // Entries left after the last school's rows fail here, such as a Fire row placed after Arcane.
    return index == kSpells.size();
}
}  // namespace detail

static_assert(kSpells.size() == 35);
static_assert(detail::tableIsWellFormed(),
              "spells must be grouped by school in kSchools order, rows numbered from 1");
// Spot-checks spellsOf at compile time: Fire has 10 rows and Light has only one.
static_assert(spellsOf(School::Fire).size() == 10 && spellsOf(School::Light).size() == 1);

}  // namespace vrel
