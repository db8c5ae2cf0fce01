/*
 * Lists, as compile-time tables, the accessible name and description expected for each named field
 * of the main window, then for its three visible buttons, then the menu bar's name. The field
 * entries follow the window's layout: the stats, the power and resistance grid, the result groups'
 * column headings, and then three entries per spell (its name field, its minimum, its maximum).
 * Every text is a std::string_view over a string literal. That lets the tables be constexpr, and
 * no view can outlive the text it points at.
 */
#pragma once

// What a screen reader hears of each of the main window's 145 fields, written out as the user
// hears it: the field's name, and its description (empty: none). A value is known by its row and
// its column, a heading by its group and its own text (every result group has a "Degat min"),
// and a spell's name also says its French name and whether the spell passes the armour class,
// which the name's colour alone shows otherwise. No two fields share a name. Then the visible
// buttons, each named by what it shows after its visible text, and the menu bar's name.

#include <array>
#include <string_view>

namespace vrel::expectations {

// One expected field: the control's object name, and the two strings a screen reader reports for
// it.
struct AccessibleField {
    // The control's object name, as used in main_window.h's tables, for example "Edit1". The
    // numbers carry no meaning of order: Ice shard's minimum is Edit60 and its maximum Edit59, so
    // a field's role comes only from its place in this table.
    std::string_view field;
    // A value is named row then column ("Feu, Vous"), and a heading is named group then its own
    // text ("Puissance/Resistance, Feu"). The power group's Necromancy row heading reads "Necro",
    // while its two values read "Necromancie".
    std::string_view name;
    // Empty on every entry except a spell's name field. There it holds the spell's French name, a
    // comma, then either "passe la CA" or "ne passe pas la CA".
    std::string_view description;
};

// The count 145 is 6 stats fields, 20 power fields, 14 result headings (2 for each of 7 groups)
// and 105 spell fields (3 for each of 35 spells). More initializers than the count will not
// compile. Fewer do compile, but they leave trailing entries whose strings are all empty, so the
// count and the entries must change together.
inline constexpr std::array<AccessibleField, 145> kAccessibleFields{{
    // Stats: each heading and its value
    {"Edit6", "Stats, Intelligence", ""},
    {"Edit1", "Intelligence", ""},
    {"Edit7", "Stats, Sagesse", ""},
    {"Edit2", "Sagesse", ""},
    {"Edit111", "Stats, Level", ""},
    {"Edit112", "Level", ""},
    // Power and resistance: the headings, then each school's heading and values
    {"Edit19", "Puissance/Resistance, Vous", ""},
    {"Edit20", "Puissance/Resistance, Ennemi", ""},
    {"Edit17", "Puissance/Resistance, Feu", ""},
    {"Edit15", "Feu, Vous", ""},
    {"Edit16", "Feu, Ennemi", ""},
    {"Edit18", "Puissance/Resistance, Eau", ""},
    {"Edit21", "Eau, Vous", ""},
    {"Edit22", "Eau, Ennemi", ""},
    {"Edit23", "Puissance/Resistance, Air", ""},
    {"Edit24", "Air, Vous", ""},
    {"Edit25", "Air, Ennemi", ""},
    {"Edit26", "Puissance/Resistance, Terre", ""},
    {"Edit27", "Terre, Vous", ""},
    {"Edit28", "Terre, Ennemi", ""},
    {"Edit29", "Puissance/Resistance, Lumiere", ""},
    {"Edit30", "Lumiere, Vous", ""},
    {"Edit31", "Lumiere, Ennemi", ""},
    {"Edit32", "Puissance/Resistance, Necro", ""},
    {"Edit33", "Necromancie, Vous", ""},
    {"Edit34", "Necromancie, Ennemi", ""},
    // The result groups' column headings
    {"Edit35", "Feu, Degat min", ""},
    {"Edit46", "Feu, Degat max", ""},
    {"Edit57", "Eau, Degat min", ""},
    {"Edit58", "Eau, Degat max", ""},
    {"Edit86", "Air, Degat min", ""},
    {"Edit87", "Air, Degat max", ""},
    {"Edit108", "Lumiere, Degat min", ""},
    {"Edit109", "Lumiere, Degat max", ""},
    {"Edit113", "Terre, Degat min", ""},
    {"Edit114", "Terre, Degat max", ""},
    {"Edit127", "Necromancie, Degat min", ""},
    {"Edit128", "Necromancie, Degat max", ""},
    {"Edit143", "Arcane, Degat min", ""},
    {"Edit144", "Arcane, Degat max", ""},
    // The spells: name, minimum, maximum
    {"Edit3", "Fire dart", "Dard de feu, ne passe pas la CA"},
    {"Edit36", "Fire dart, Degat min", ""},
    {"Edit47", "Fire dart, Degat max", ""},
    {"Edit4", "Flaming Arrow", "Fleche enflamme, ne passe pas la CA"},
    {"Edit37", "Flaming Arrow, Degat min", ""},
    {"Edit48", "Flaming Arrow, Degat max", ""},
    {"Edit8", "Fire Bolt", "Eclair de feu, ne passe pas la CA"},
    {"Edit38", "Fire Bolt, Degat min", ""},
    {"Edit49", "Fire Bolt, Degat max", ""},
    {"Edit5", "Fireball", "Boule de feu, ne passe pas la CA"},
    {"Edit39", "Fireball, Degat min", ""},
    {"Edit50", "Fireball, Degat max", ""},
    {"Edit11", "Flame Wave", "Vague de flammes, ne passe pas la CA"},
    {"Edit40", "Flame Wave, Degat min", ""},
    {"Edit51", "Flame Wave, Degat max", ""},
    {"Edit12", "Rain of Fire", "Pluie d'etincelles, ne passe pas la CA"},
    {"Edit41", "Rain of Fire, Degat min", ""},
    {"Edit53", "Rain of Fire, Degat max", ""},
    {"Edit10", "Flare", "Flamme, passe la CA"},
    {"Edit42", "Flare, Degat min", ""},
    {"Edit52", "Flare, Degat max", ""},
    {"Edit9", "Firestorm", "Tempetes de flammes, ne passe pas la CA"},
    {"Edit43", "Firestorm, Degat min", ""},
    {"Edit54", "Firestorm, Degat max", ""},
    {"Edit14", "Inferno", "Inferno, passe la CA"},
    {"Edit44", "Inferno, Degat min", ""},
    {"Edit55", "Inferno, Degat max", ""},
    {"Edit13", "Meteor", "Meteorite, ne passe pas la CA"},
    {"Edit45", "Meteor, Degat min", ""},
    {"Edit56", "Meteor, Degat max", ""},
    {"Edit61", "Ice shard", "Eclat de glace, ne passe pas la CA"},
    {"Edit60", "Ice shard, Degat min", ""},
    {"Edit59", "Ice shard, Degat max", ""},
    {"Edit62", "Freeze", "Gel, passe la CA"},
    {"Edit63", "Freeze, Degat min", ""},
    {"Edit64", "Freeze, Degat max", ""},
    {"Edit67", "Ice Bolt", "Eclair de glace, ne passe pas la CA"},
    {"Edit66", "Ice Bolt, Degat min", ""},
    {"Edit65", "Ice Bolt, Degat max", ""},
    {"Edit68", "Ice Ball", "Boule de glace, ne passe pas la CA"},
    {"Edit69", "Ice Ball, Degat min", ""},
    {"Edit70", "Ice Ball, Degat max", ""},
    {"Edit73", "Glacier", "Glacier, ne passe pas la CA"},
    {"Edit72", "Glacier, Degat min", ""},
    {"Edit71", "Glacier, Degat max", ""},
    {"Edit74", "Ice Storm", "Tempete de glace, ne passe pas la CA"},
    {"Edit75", "Ice Storm, Degat min", ""},
    {"Edit76", "Ice Storm, Degat max", ""},
    {"Edit79", "Blizzard", "Blizzard, passe la CA"},
    {"Edit78", "Blizzard, Degat min", ""},
    {"Edit77", "Blizzard, Degat max", ""},
    {"Edit80", "Avalanche", "Avalanche, ne passe pas la CA"},
    {"Edit81", "Avalanche, Degat min", ""},
    {"Edit82", "Avalanche, Degat max", ""},
    {"Edit85", "Tsunami", "Tsunami, passe la CA"},
    {"Edit84", "Tsunami, Degat min", ""},
    {"Edit83", "Tsunami, Degat max", ""},
    {"Edit88", "Dust devil", "Tourbillon, passe la CA"},
    {"Edit89", "Dust devil, Degat min", ""},
    {"Edit90", "Dust devil, Degat max", ""},
    {"Edit93", "Lightning Bolt", "Eclair, passe la CA"},
    {"Edit92", "Lightning Bolt, Degat min", ""},
    {"Edit91", "Lightning Bolt, Degat max", ""},
    {"Edit94", "Call Lightning", "Invocation de la Foudre, passe la CA"},
    {"Edit95", "Call Lightning, Degat min", ""},
    {"Edit97", "Call Lightning, Degat max", ""},
    {"Edit99", "Chain Lightning", "Chaine d'eclair, passe la CA"},
    {"Edit98", "Chain Lightning, Degat min", ""},
    {"Edit96", "Chain Lightning, Degat max", ""},
    {"Edit101", "Tornado", "Tornade, ne passe pas la CA"},
    {"Edit106", "Tornado, Degat min", ""},
    {"Edit105", "Tornado, Degat max", ""},
    {"Edit102", "Hurricane", "Ouragan, ne passe pas la CA"},
    {"Edit103", "Hurricane, Degat min", ""},
    {"Edit104", "Hurricane, Degat max", ""},
    {"Edit116", "Stone Shard", "Eclat de Pierre, ne passe pas la CA"},
    {"Edit126", "Stone Shard, Degat min", ""},
    {"Edit115", "Stone Shard, Degat max", ""},
    {"Edit117", "Shatter", "Fracassement, passe la CA"},
    {"Edit118", "Shatter, Degat min", ""},
    {"Edit119", "Shatter, Degat max", ""},
    {"Edit122", "Earthquake", "Seisme, ne passe pas la CA"},
    {"Edit121", "Earthquake, Degat min", ""},
    {"Edit120", "Earthquake, Degat max", ""},
    {"Edit123", "Boulders", "Eboulement, ne passe pas la CA"},
    {"Edit124", "Boulders, Degat min", ""},
    {"Edit125", "Boulders, Degat max", ""},
    {"Edit100", "Turn undead", "Repousser les mort vivant, passe la CA"},
    {"Edit107", "Turn undead, Degat min", ""},
    {"Edit110", "Turn undead, Degat max", ""},
    {"Edit131", "Lesser Drain", "Absorption de Vie Mineure, passe la CA"},
    {"Edit130", "Lesser Drain, Degat min", ""},
    {"Edit129", "Lesser Drain, Degat max", ""},
    {"Edit132", "Drain life", "Absorption de Vie, passe la CA"},
    {"Edit133", "Drain life, Degat min", ""},
    {"Edit134", "Drain life, Degat max", ""},
    {"Edit137", "Greater Drain", "Absorption de Vie Majeure, passe la CA"},
    {"Edit136", "Greater Drain, Degat min", ""},
    {"Edit135", "Greater Drain, Degat max", ""},
    {"Edit138", "Soulsteal", "Vol d'ame, passe la CA"},
    {"Edit139", "Soulsteal, Degat min", ""},
    {"Edit140", "Soulsteal, Degat max", ""},
    {"Edit141", "Mana Burst", "Explosion de mana, passe la CA"},
    {"Edit142", "Mana Burst, Degat min", ""},
    {"Edit145", "Mana Burst, Degat max", ""},
}};

// One visible button: its object name, the text on its face, and the name read out for it, which
// starts with that same text.
struct AccessibleButton {
    std::string_view button;
    std::string_view text;  // what it shows
    std::string_view name;  // what a screen reader calls it
};

// Only the buttons the user can see are listed; the result groups' hidden "Degat" and "Aide"
// buttons are absent. Button1 and Button14 both show "Aide", so only their names tell them apart.
// The names match the messages kHelpButtons gives them: the power help for Button1 and the colour
// legend for Button14. Button15's name adds nothing to its text.
inline constexpr std::array<AccessibleButton, 3> kAccessibleButtons{{
    {"Button1", "Aide", "Aide sur les puissances et les résistances"},
    {"Button14", "Aide", "Aide sur les couleurs des sorts"},
    {"Button15", "Degat", "Degat"},
}};

// The name read for the menu bar, the control that main_window.h calls MainMenu1 through kMenuBar.
inline constexpr std::string_view kMenuBarName = "Menu principal";

}  // namespace vrel::expectations
