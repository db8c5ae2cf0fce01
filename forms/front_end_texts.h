#pragma once

// The texts that the front ends show around the forms, in French: their boxes' button, the names
// that a screen reader gives the page's own icon and close box, the page's description, notices
// and its own failures. A text with a {name} in it is a pattern, which withPlaceholder fills.

#include <string>
#include <string_view>

namespace vrel::forms {

// The one button of every message box.
inline constexpr std::string_view kOkCaption = "OK";
// The accessible names of the error icon and of a window's close box, where the front end draws
// them itself.
inline constexpr std::string_view kErrorIconName = "Erreur";
inline constexpr std::string_view kCloseBoxName = "Fermer";

// What a page says once its program ended and its tab stays open: a heading with the main
// window's caption for {title}, and why the tab is still there.
inline constexpr std::string_view kProgramEnded = "{title} est fermé.";
inline constexpr std::string_view kProgramEndedExplanation =
    "Le navigateur ne laisse pas une page fermer son onglet : fermez-le, ou rechargez la page "
    "pour relancer le programme.";
// What a page says of itself to a search engine or a shared link.
inline constexpr std::string_view kPageDescription =
    "Calculez les dégâts minimum et maximum des sorts de chaque école de magie à partir de "
    "l'intelligence, de la sagesse et du niveau du personnage.";
// What a page says when the program could not start, {reason} being what went wrong.
inline constexpr std::string_view kStartUpFailed = "Vrel Thaumix n'a pas pu démarrer : {reason}";

// The web page's failures to do what the window asked of it, which end a handler as the
// calculation's failures do. {field} is a field's name, {caption} a window's caption.
inline constexpr std::string_view kPageCouldNotReadField =
    "La page n'a pas pu lire le champ {field}";
inline constexpr std::string_view kPageCouldNotWriteField =
    "La page n'a pas pu écrire le champ {field}";
inline constexpr std::string_view kPageCouldNotStartRun = "La page n'a pas pu lancer un calcul";
inline constexpr std::string_view kPageCouldNotShowMessage =
    "La page n'a pas pu afficher un message";
inline constexpr std::string_view kPageCouldNotOpenWindow =
    "La page n'a pas pu ouvrir la fenêtre {caption}";
inline constexpr std::string_view kPageCouldNotCloseWindow = "La page n'a pas pu fermer la fenêtre";

// The message of a failure that is no exception of the standard library's.
inline constexpr std::string_view kUnknownException = "Exception inconnue";

// pattern with its first placeholder ("{title}", say) replaced by value; pattern itself when it
// has no such placeholder. value is taken as it is, even if it holds a placeholder.
std::string withPlaceholder(std::string_view pattern, std::string_view placeholder,
                            std::string_view value);

}  // namespace vrel::forms
