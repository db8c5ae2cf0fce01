/*
 * Builds the main menu bar once from two small tables, giving menus and items keyboard access
 * keys. accessKeyOffsets picks, for each caption, the first letter or digit whose lower-case form
 * no earlier caption of the same list has taken. marked then inserts '&' before that byte offset
 * and doubles any literal '&'. Menu titles are keyed as one list, and each menu's items as
 * another.
 */
#include "forms/menu.h"

#include <algorithm>
#include <array>

#include "forms/utf8_text.h"

namespace vrel::forms {

namespace {

// The key is a byte offset. For example, "Aide" with key 0 gives "&Aide", and "A&B" with no key
// gives "A&&B".
std::string marked(std::string_view caption, std::optional<std::size_t> key) {
    std::string result;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (key == i)
            result += '&';
        result += caption[i];
        if (caption[i] == '&')
            result += '&';
    }
    return result;
}

struct ItemPlace {
    std::string_view name;
    std::string_view caption;
    MenuCommand command;
};

struct MenuPlace {
    std::string_view name;
    std::string_view caption;
    std::span<const ItemPlace> items;
};

constexpr std::array<ItemPlace, 1> kFileItems{{{"Quitter1", "Quitter", MenuCommand::Quit}}};
constexpr std::array<ItemPlace, 2> kQuestionItems{{
    {"CopyRight1", "Aide", MenuCommand::ShowHelpWindow},
    {"Copyright2", "Copyright", MenuCommand::ShowAboutWindow},
}};
constexpr std::array<MenuPlace, 2> kMenus{{
    {"Fichier1", "Fichier", kFileItems},
    {"N1", "?", kQuestionItems},
}};

template <typename Place>
std::vector<std::string> keyedCaptions(std::span<const Place> places) {
    std::vector<std::string_view> captions;
    for (const Place& place : places) captions.push_back(place.caption);
    return withAccessKeys(captions);
}

MenuBar buildMainMenuBar() {
    MenuBar bar{"MainMenu1", "Menu principal", {}};
    // MenuPlace is given explicitly because a std::array argument does not deduce std::span<const
    // Place>.
    const std::vector<std::string> menuCaptions = keyedCaptions<MenuPlace>(kMenus);
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        Menu& menu = bar.menus.emplace_back(Menu{kMenus[m].name, menuCaptions[m], {}});
        const std::vector<std::string> itemCaptions = keyedCaptions(kMenus[m].items);
        for (std::size_t i = 0; i < kMenus[m].items.size(); ++i)
            menu.items.push_back(
                {kMenus[m].items[i].name, itemCaptions[i], kMenus[m].items[i].command});
    }
    return bar;
}

}  // namespace

// Captions "Fichier" and "?" give 0 and no key, because "?" has no letter or digit. Later captions
// can only take letters that are still free.
std::vector<std::optional<std::size_t>> accessKeyOffsets(
    std::span<const std::string_view> captions) {
    std::vector<char32_t> taken;
    std::vector<std::optional<std::size_t>> keys;
    for (std::string_view caption : captions) {
        std::optional<std::size_t> key;
        for (std::size_t at = 0; at < caption.size() && !key;) {
            const std::size_t start = at;
            // Lower-casing first makes "A" and "a" count as the same key. at advances by one whole
            // code point.
            const char32_t folded = utf8::toLower(utf8::next(caption, at));
            if (utf8::isLetterOrDigit(folded) &&
                std::find(taken.begin(), taken.end(), folded) == taken.end()) {
                key = start;
                taken.push_back(folded);
            }
        }
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> withAccessKeys(std::span<const std::string_view> captions) {
    const std::vector<std::optional<std::size_t>> keys = accessKeyOffsets(captions);
    std::vector<std::string> result;
    for (std::size_t i = 0; i < captions.size(); ++i)
        result.push_back(marked(captions[i], keys[i]));
    return result;
}

const MenuBar& mainMenuBar() {
    static const MenuBar bar = buildMainMenuBar();
    return bar;
}

}  // namespace vrel::forms
