#pragma once

// The windows as designed, written out by hand at 96 dots per inch: their places and captions, the
// place of every control of the main window, the Help and About windows' controls, the menu, the
// help messages and the Tab order. Coordinates are relative to the client area of the control's
// container (a group box, or the window).

#include <array>
#include <string_view>

namespace vrel::expectations {

struct DesignedRect {
    int left;
    int top;
    int width;  // 0 with height 0: a label sized to its text
    int height;
};

struct WindowRow {
    std::string_view objectName;
    std::string_view className;
    std::string_view caption;
    DesignedRect outer;  // relative to the screen, frame included
    int fontHeight;      // the character height of its default font, in pixels
};

inline constexpr std::array<WindowRow, 3> kWindows{{
    {"Vrel", "TVrel", "Vrel Thaumix", {190, 173, 778, 452}, 11},
    {"Form6", "TForm6", "Aide", {403, 284, 321, 243}, 11},
    {"Form5", "TForm5", "Copyright", {403, 329, 321, 179}, 11},
}};

struct ControlRow {
    std::string_view name;
    DesignedRect rect;
    std::string_view text;
    int fontHeight;  // 0: the window's default font
};

// The main window's own controls.
inline constexpr std::array<ControlRow, 12> kWindowControls{{
    {"GroupBox1", {8, 0, 129, 93}, "Stats", 0},
    {"GroupBox2", {8, 95, 129, 186}, "Puissance/Resistance", 0},
    {"GroupBox3", {144, 0, 205, 257}, "Feu", 0},
    {"GroupBox4", {352, 0, 205, 236}, "Eau", 0},
    {"GroupBox5", {560, 0, 204, 177}, "Air", 0},
    {"GroupBox6", {560, 179, 204, 70}, "Lumiere", 0},
    {"GroupBox7", {144, 259, 205, 132}, "Terre", 0},
    {"GroupBox8", {352, 238, 205, 131}, "Necromancie", 0},
    {"GroupBox9", {558, 251, 204, 70}, "Arcane", 0},
    {"Button15", {8, 283, 63, 21}, "Degat", 0},
    {"Button14", {70, 283, 63, 21}, "Aide", 0},
    {"Label1", {456, 376, 0, 0}, "", 13},  // the copyright notice, whose text is the program's
}};

// "Stats" (GroupBox1): a read-only heading and an editable value per row.
inline constexpr int kStatsHeadingLeft = 8, kStatsHeadingWidth = 65;
inline constexpr int kStatsValueLeft = 80, kStatsValueWidth = 40;
inline constexpr int kFieldHeight = 21;

struct StatsRow {
    int top;
    std::string_view headingField;
    std::string_view headingText;
    std::string_view valueField;
};

inline constexpr std::array<StatsRow, 3> kStatsRows{{
    {16, "Edit6", "Intelligence", "Edit1"},
    {40, "Edit7", "Sagesse", "Edit2"},
    {64, "Edit111", "Level", "Edit112"},
}};

// "Puissance/Resistance" (GroupBox2): a heading row, then a row per school, in three columns.
inline constexpr int kPowerSchoolLeft = 4, kPowerSchoolWidth = 45;
inline constexpr int kPowerLeft = 49, kPowerWidth = 32;
inline constexpr int kResistanceLeft = 81, kResistanceWidth = 43;

inline constexpr std::array<ControlRow, 3> kPowerHeadings{{
    {"Button1", {4, 16, 45, 21}, "Aide", 0},
    {"Edit19", {49, 16, 32, 21}, "Vous", 0},
    {"Edit20", {81, 16, 43, 21}, "Ennemi", 0},
}};

struct PowerRow {
    std::string_view school;
    int top;
    std::string_view schoolField;
    std::string_view schoolText;
    std::string_view powerField;
    std::string_view resistanceField;
};

inline constexpr std::array<PowerRow, 6> kPowerRows{{
    {"Fire", 40, "Edit17", "Feu", "Edit15", "Edit16"},
    {"Water", 64, "Edit18", "Eau", "Edit21", "Edit22"},
    {"Air", 88, "Edit23", "Air", "Edit24", "Edit25"},
    {"Earth", 112, "Edit26", "Terre", "Edit27", "Edit28"},
    {"Light", 136, "Edit29", "Lumiere", "Edit30", "Edit31"},
    {"Necromancy", 160, "Edit32", "Necro", "Edit33", "Edit34"},
}};

// The result groups share one grid: a heading row, then the spell rows (results.h), row n lying
// kSpellRowPitch x (n - 1) below row 1.
struct ResultGroupRow {
    std::string_view school;
    std::string_view groupBox;
    std::string_view runButton;  // hidden "Degat"; empty for Arcane
    std::string_view helpButton;  // hidden "Aide"
    std::string_view minimumHeading;
    std::string_view maximumHeading;
};

inline constexpr std::array<ResultGroupRow, 7> kResultGroups{{
    {"Fire", "GroupBox3", "Button2", "Button3", "Edit35", "Edit46"},
    {"Water", "GroupBox4", "Button5", "Button4", "Edit57", "Edit58"},
    {"Air", "GroupBox5", "Button7", "Button6", "Edit86", "Edit87"},
    {"Light", "GroupBox6", "Button9", "Button8", "Edit108", "Edit109"},
    {"Earth", "GroupBox7", "Button11", "Button10", "Edit113", "Edit114"},
    {"Necromancy", "GroupBox8", "Button13", "Button12", "Edit127", "Edit128"},
    {"Arcane", "GroupBox9", "", "Button16", "Edit143", "Edit144"},
}};

inline constexpr DesignedRect kRunButtonCell{8, 19, 41, 21};
inline constexpr DesignedRect kHelpButtonCell{50, 19, 33, 21};
inline constexpr DesignedRect kMinimumHeadingCell{84, 19, 57, 21};
inline constexpr DesignedRect kMaximumHeadingCell{140, 19, 57, 21};
inline constexpr std::string_view kRunButtonText = "Degat";
inline constexpr std::string_view kHelpButtonText = "Aide";
inline constexpr std::string_view kMinimumHeadingText = "Degat min";
inline constexpr std::string_view kMaximumHeadingText = "Degat max";
inline constexpr DesignedRect kSpellNameCell{8, 40, 77, 21};  // row 1
inline constexpr DesignedRect kMinimumCell{84, 40, 57, 21};
inline constexpr DesignedRect kMaximumCell{140, 40, 57, 21};
inline constexpr int kSpellRowPitch = 21;
inline constexpr int kSpellNameFontHeight = 11;

// The Help (Form6) and About (Form5) windows: six parchment tiles under labels sized to their
// texts (their widths and heights here are the design values).
inline constexpr std::array<ControlRow, 14> kHelpWindowControls{{
    {"Image6", {0, 0, 105, 105}, "", 0},
    {"Image1", {104, 0, 105, 105}, "", 0},
    {"Image2", {208, 0, 105, 105}, "", 0},
    {"Image3", {0, 104, 105, 105}, "", 0},
    {"Image4", {104, 104, 105, 105}, "", 0},
    {"Image5", {208, 104, 105, 105}, "", 0},
    {"Label1", {88, 0, 141, 20}, " - Vrel Thaumix - ", 16},
    {"Label2", {24, 32, 269, 16}, "Ce logiciel permet de calculer avec exactitude", 13},
    {"Label3", {11, 56, 292, 16}, "Les degats que font les sorts.Les degats infligés", 13},
    {"Label4", {32, 80, 254, 16}, "Par les sorts qui ne passe pas la CA sont", 13},
    {"Label5", {32, 104, 253, 16}, "Calculés sans celle-ci car elle est differente", 13},
    {"Label6", {29, 128, 259, 16}, "Pour chaque monstre.Il vous faudra donc", 13},
    {"Label7", {37, 152, 242, 16}, "Faire le calcul vous meme qui consiste a", 13},
    {"Label8", {32, 176, 253, 16}, "Soustraire au degat la CA de l'adversaire.", 13},
}};

// Label1 spans the client width, docked to the top; Label4's credit line is the program's own.
inline constexpr std::array<ControlRow, 11> kAboutWindowControls{{
    {"Image3", {208, 0, 105, 105}, "", 0},
    {"Image1", {104, 0, 105, 105}, "", 0},
    {"Image2", {0, 0, 105, 105}, "", 0},
    {"Image6", {208, 40, 105, 105}, "", 0},
    {"Image5", {104, 40, 105, 105}, "", 0},
    {"Image4", {0, 40, 105, 105}, "", 0},
    {"Label1", {0, 0, 0, 0}, " - Vrel Thaumix - ", 16},
    {"Label2", {36, 36, 241, 21}, "Premier Logiciel de calcul des degats", 13},
    {"Label3", {90, 64, 129, 25}, "Infligés par les sorts", 13},
    {"Label4", {58, 96, 199, 16}, "", 13},
    {"Label5", {120, 120, 67, 16}, "Version 1.0", 13},
}};

struct MenuItemRow {
    std::string_view menu;
    std::string_view menuCaption;  // "&" marks the access key
    std::string_view item;
    std::string_view itemCaption;
    std::string_view opens;  // the window shown modally; empty for "Quitter", which closes
};

inline constexpr std::string_view kMenuBar = "MainMenu1";
// What the web page says of itself to a search engine or a shared link.
inline constexpr std::string_view kPageDescription =
    "Calculez les dégâts minimum et maximum des sorts de chaque école de magie à partir de "
    "l'intelligence, de la sagesse et du niveau du personnage.";
inline constexpr std::array<MenuItemRow, 3> kMenuItems{{
    {"Fichier1", "&Fichier", "Quitter1", "&Quitter", ""},
    {"N1", "?", "CopyRight1", "&Aide", "Form6"},
    {"N1", "?", "Copyright2", "&Copyright", "Form5"},
}};

inline constexpr std::string_view kColourLegend =
    "Les sorts en rouge passe la CA , les sorts en vert ne passe pas la CA.";
inline constexpr std::string_view kPowerHelp =
    "Les puissances sont les votres , les resistances celles de votre adversaire.Les Morts-Vivant "
    ", Momies et Squellettes ont une resistance a la Necromancie de 99999. Tous les autres type "
    "de monstre ont une resistance a la lumiere de 99999.";

struct HelpButtonRow {
    std::string_view button;
    std::string_view message;
};

// Every "Aide" button, visible (Button14, Button1) or hidden, with the message it shows.
inline constexpr std::array<HelpButtonRow, 9> kHelpButtons{{
    {"Button14", kColourLegend},
    {"Button3", kColourLegend},
    {"Button4", kColourLegend},
    {"Button6", kColourLegend},
    {"Button8", kColourLegend},
    {"Button10", kColourLegend},
    {"Button12", kColourLegend},
    {"Button16", kColourLegend},
    {"Button1", kPowerHelp},
}};

// The focus when the window opens, its whole text selected.
inline constexpr std::string_view kInitialFocus = "Edit1";

struct TabStop {
    std::string_view container;  // empty: the window itself
    std::string_view control;
};

// Every control that Tab reaches, in order from the initial focus; one more Tab comes back to it.
inline constexpr std::array<TabStop, 148> kTabStops{{
    // Stats: the values before their headings
    {"GroupBox1", "Edit1"}, {"GroupBox1", "Edit2"}, {"GroupBox1", "Edit6"}, {"GroupBox1", "Edit7"},
    {"GroupBox1", "Edit111"}, {"GroupBox1", "Edit112"},
    // Puissance/Resistance: the Fire row before the heading row, "Aide" last
    {"GroupBox2", "Edit15"}, {"GroupBox2", "Edit16"}, {"GroupBox2", "Edit17"},
    {"GroupBox2", "Edit19"}, {"GroupBox2", "Edit20"}, {"GroupBox2", "Edit18"},
    {"GroupBox2", "Edit21"}, {"GroupBox2", "Edit22"}, {"GroupBox2", "Edit23"},
    {"GroupBox2", "Edit24"}, {"GroupBox2", "Edit25"}, {"GroupBox2", "Edit26"},
    {"GroupBox2", "Edit27"}, {"GroupBox2", "Edit28"}, {"GroupBox2", "Edit29"},
    {"GroupBox2", "Edit30"}, {"GroupBox2", "Edit31"}, {"GroupBox2", "Edit32"},
    {"GroupBox2", "Edit33"}, {"GroupBox2", "Edit34"}, {"GroupBox2", "Button1"},
    // Fire, and each result group but Earth: ascending numbers, hidden buttons never
    {"GroupBox3", "Edit3"}, {"GroupBox3", "Edit4"}, {"GroupBox3", "Edit5"}, {"GroupBox3", "Edit8"},
    {"GroupBox3", "Edit9"}, {"GroupBox3", "Edit10"}, {"GroupBox3", "Edit11"},
    {"GroupBox3", "Edit12"}, {"GroupBox3", "Edit13"}, {"GroupBox3", "Edit14"},
    {"GroupBox3", "Edit35"}, {"GroupBox3", "Edit36"}, {"GroupBox3", "Edit37"},
    {"GroupBox3", "Edit38"}, {"GroupBox3", "Edit39"}, {"GroupBox3", "Edit40"},
    {"GroupBox3", "Edit41"}, {"GroupBox3", "Edit42"}, {"GroupBox3", "Edit43"},
    {"GroupBox3", "Edit44"}, {"GroupBox3", "Edit45"}, {"GroupBox3", "Edit46"},
    {"GroupBox3", "Edit47"}, {"GroupBox3", "Edit48"}, {"GroupBox3", "Edit49"},
    {"GroupBox3", "Edit50"}, {"GroupBox3", "Edit51"}, {"GroupBox3", "Edit52"},
    {"GroupBox3", "Edit53"}, {"GroupBox3", "Edit54"}, {"GroupBox3", "Edit55"},
    {"GroupBox3", "Edit56"},
    // Water
    {"GroupBox4", "Edit57"}, {"GroupBox4", "Edit58"}, {"GroupBox4", "Edit59"},
    {"GroupBox4", "Edit60"}, {"GroupBox4", "Edit61"}, {"GroupBox4", "Edit62"},
    {"GroupBox4", "Edit63"}, {"GroupBox4", "Edit64"}, {"GroupBox4", "Edit65"},
    {"GroupBox4", "Edit66"}, {"GroupBox4", "Edit67"}, {"GroupBox4", "Edit68"},
    {"GroupBox4", "Edit69"}, {"GroupBox4", "Edit70"}, {"GroupBox4", "Edit71"},
    {"GroupBox4", "Edit72"}, {"GroupBox4", "Edit73"}, {"GroupBox4", "Edit74"},
    {"GroupBox4", "Edit75"}, {"GroupBox4", "Edit76"}, {"GroupBox4", "Edit77"},
    {"GroupBox4", "Edit78"}, {"GroupBox4", "Edit79"}, {"GroupBox4", "Edit80"},
    {"GroupBox4", "Edit81"}, {"GroupBox4", "Edit82"}, {"GroupBox4", "Edit83"},
    {"GroupBox4", "Edit84"}, {"GroupBox4", "Edit85"},
    // Air
    {"GroupBox5", "Edit86"}, {"GroupBox5", "Edit87"}, {"GroupBox5", "Edit88"},
    {"GroupBox5", "Edit89"}, {"GroupBox5", "Edit90"}, {"GroupBox5", "Edit91"},
    {"GroupBox5", "Edit92"}, {"GroupBox5", "Edit93"}, {"GroupBox5", "Edit94"},
    {"GroupBox5", "Edit95"}, {"GroupBox5", "Edit96"}, {"GroupBox5", "Edit97"},
    {"GroupBox5", "Edit98"}, {"GroupBox5", "Edit99"}, {"GroupBox5", "Edit101"},
    {"GroupBox5", "Edit102"}, {"GroupBox5", "Edit103"}, {"GroupBox5", "Edit104"},
    {"GroupBox5", "Edit105"}, {"GroupBox5", "Edit106"},
    // Light
    {"GroupBox6", "Edit100"}, {"GroupBox6", "Edit107"}, {"GroupBox6", "Edit108"},
    {"GroupBox6", "Edit109"}, {"GroupBox6", "Edit110"},
    // Earth: Edit126 right after Edit115
    {"GroupBox7", "Edit113"}, {"GroupBox7", "Edit114"}, {"GroupBox7", "Edit115"},
    {"GroupBox7", "Edit126"}, {"GroupBox7", "Edit116"}, {"GroupBox7", "Edit117"},
    {"GroupBox7", "Edit118"}, {"GroupBox7", "Edit119"}, {"GroupBox7", "Edit120"},
    {"GroupBox7", "Edit121"}, {"GroupBox7", "Edit122"}, {"GroupBox7", "Edit123"},
    {"GroupBox7", "Edit124"}, {"GroupBox7", "Edit125"},
    // Necromancy
    {"GroupBox8", "Edit127"}, {"GroupBox8", "Edit128"}, {"GroupBox8", "Edit129"},
    {"GroupBox8", "Edit130"}, {"GroupBox8", "Edit131"}, {"GroupBox8", "Edit132"},
    {"GroupBox8", "Edit133"}, {"GroupBox8", "Edit134"}, {"GroupBox8", "Edit135"},
    {"GroupBox8", "Edit136"}, {"GroupBox8", "Edit137"}, {"GroupBox8", "Edit138"},
    {"GroupBox8", "Edit139"}, {"GroupBox8", "Edit140"},
    // the window's own buttons
    {"", "Button14"}, {"", "Button15"},
    // Arcane, last
    {"GroupBox9", "Edit141"}, {"GroupBox9", "Edit142"}, {"GroupBox9", "Edit143"},
    {"GroupBox9", "Edit144"}, {"GroupBox9", "Edit145"},
}};

}  // namespace vrel::expectations
