#pragma once

// The main window's menu bar, its items' commands, and the rule that gives them access keys.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrel::forms {

// What a menu item does: the main window's handlers Quitter1Click, CopyRight1Click and
// Copyright2Click. The commands are numbered from 0 in this order; a front end may take the
// number as the item's id.
enum class MenuCommand { Quit, ShowHelpWindow, ShowAboutWindow };
inline constexpr std::size_t kMenuCommandCount = 3;

constexpr std::size_t menuCommandIndex(MenuCommand command) {
    return static_cast<std::size_t>(command);
}

// The command numbered index; none from kMenuCommandCount on.
constexpr std::optional<MenuCommand> menuCommandAt(std::size_t index) {
    if (index >= kMenuCommandCount)
        return std::nullopt;
    return static_cast<MenuCommand>(index);
}

// Captions are marked for the toolkits' menus: "&" before the access key, any "&" of the
// caption itself doubled. No item has a shortcut key.
struct MenuItem {
    std::string_view name;
    std::string caption;
    MenuCommand command;
};

struct Menu {
    std::string_view name;
    std::string caption;
    std::vector<MenuItem> items;
};

struct MenuBar {
    std::string_view name;
    std::string_view accessibleName;  // what assistive technology announces the bar as
    std::vector<Menu> menus;
};

// "Fichier" with "Quitter", "?" with "Aide" and "Copyright"; built once, on the first call.
const MenuBar& mainMenuBar();

// The access keys of one menu's captions (UTF-8), taken in order: each caption's key is its
// first letter or digit, case ignored, that no earlier caption has taken. Returns for each
// caption the byte offset of its key, none when every letter and digit it has is taken.
std::vector<std::optional<std::size_t>> accessKeyOffsets(
    std::span<const std::string_view> captions);

// The captions marked with the keys of accessKeyOffsets.
std::vector<std::string> withAccessKeys(std::span<const std::string_view> captions);

}  // namespace vrel::forms
