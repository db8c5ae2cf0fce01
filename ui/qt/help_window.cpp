/*
 * Builds the Help window from a table of parchment tiles and a table of labels. The labels are a
 * title and one line of help text each. Both tables are handed to StaticForm's buildContent.
 */
#include "help_window.h"

#include <array>

namespace vrel::ui {

namespace {

// There are two rows of three tiles at 104-pixel steps, the second row starting exactly where the
// first ends, at y 104. Each entry is name, x and y.
constexpr std::array<TilePlace, 6> kTiles{{
    {"Image6", 0, 0},
    {"Image1", 104, 0},
    {"Image2", 208, 0},
    {"Image3", 0, 104},
    {"Image4", 104, 104},
    {"Image5", 208, 104},
}};

// One paragraph under the title, a label per line.
constexpr std::array<LabelPlace, 8> kLabels{{
    {"Label1", 88, 0, " - Vrel Thaumix - ", kTitlePixelHeight},
    {"Label2", 24, 32, "Ce logiciel permet de calculer avec exactitude", kTextPixelHeight},
    {"Label3", 11, 56, "Les degats que font les sorts.Les degats infligés", kTextPixelHeight},
    {"Label4", 32, 80, "Par les sorts qui ne passe pas la CA sont", kTextPixelHeight},
    {"Label5", 32, 104, "Calculés sans celle-ci car elle est differente", kTextPixelHeight},
    {"Label6", 29, 128, "Pour chaque monstre.Il vous faudra donc", kTextPixelHeight},
    {"Label7", 37, 152, "Faire le calcul vous meme qui consiste a", kTextPixelHeight},
    {"Label8", 32, 176, "Soustraire au degat la CA de l'adversaire.", kTextPixelHeight},
}};

}  // namespace

// The outer rectangle is 321 by 243 pixels, frame included.
TForm6::TForm6(QWidget* parent) : StaticForm("Form6", "Aide", kHelpWindowOuter, parent) {
    buildContent(kTiles, kLabels);
}

}  // namespace vrel::ui
