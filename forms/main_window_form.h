#pragma once

// The main window TVrel: the character's statistics, the power and resistance of each school,
// a grid of results per school, the "Degat" and "Aide" buttons and the copyright notice. The
// result groups' spell rows come from the spell table, row by row; the rest from small placement
// tables. The help messages that its "Aide" buttons show are here too.

#include <string_view>

#include "forms/form.h"

namespace vrel::forms {

// Built once, on the first call.
const Form& mainWindowForm();

// The name of the hidden "Degat" button whose click runs school; throws std::out_of_range for
// Arcane, which the all-schools run computes itself.
std::string_view runButtonOf(School school);

// What a spell's colour says, in the colour legend's words: red passes the armour class, green
// does not.
inline constexpr std::string_view kPassesArmourClass = "passe la CA";
inline constexpr std::string_view kArmourClassReduces = "ne passe pas la CA";

// The accessible names of the buttons that show the two help messages, whose visible text is
// "Aide" for both: each starts with that text, so that a user who says what is shown finds it.
inline constexpr std::string_view kColourLegendButtonName = "Aide sur les couleurs des sorts";
inline constexpr std::string_view kPowerHelpButtonName =
    "Aide sur les puissances et les résistances";

// The texts of the two help messages (Click::ColourLegend, Click::PowerHelp).
inline constexpr std::string_view kColourLegend =
    "Les sorts en rouge passe la CA , les sorts en vert ne passe pas la CA.";
inline constexpr std::string_view kPowerHelp =
    "Les puissances sont les votres , les resistances celles de votre adversaire.Les Morts-Vivant "
    ", Momies et Squellettes ont une resistance a la Necromancie de 99999. Tous les autres type de "
    "monstre ont une resistance a la lumiere de 99999.";

}  // namespace vrel::forms
