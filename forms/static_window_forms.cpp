/*
 * Builds the Help and About windows' Form descriptions from constant tables of tile positions and
 * labels. staticForm turns one window's tables into controls in table order. Tiles take the form's
 * own font and a fixed square size. Labels take their own text, font and dock, and their text also
 * becomes their accessible name. Each public getter builds its form once, in a function-local
 * static, and hands out a reference to that one object.
 */
#include "forms/static_window_forms.h"

#include <array>
#include <span>

namespace vrel::forms {

namespace {

// Both windows' labels use these two sizes of the parchment typeface: the larger one for the title
// line, the smaller one for the body lines.
constexpr Font kTitleFont{Typeface::Parchment, 16};
constexpr Font kTextFont{Typeface::Parchment, 13};

struct TilePlace {
    std::string_view name;
    Point topLeft;
};

struct LabelPlace {
    std::string_view name;
    Rect rect;  // left and top; the design size, which the label's text replaces
    std::string_view text;
    Font font;
    // Only the About window's title sets this; every other label keeps None and is placed by its
    // rect.
    Dock dock = Dock::None;
};

// Six 105-pixel tiles on a 104-pixel grid, three by two, so neighbours overlap by one pixel:
// Image1 covers x 104 to 208, and Image2 starts at 208.
constexpr std::array<TilePlace, 6> kHelpTiles{{
    {"Image6", {0, 0}},
    {"Image1", {104, 0}},
    {"Image2", {208, 0}},
    {"Image3", {0, 104}},
    {"Image4", {104, 104}},
    {"Image5", {208, 104}},
}};

// One paragraph under the title, a label per line.
constexpr std::array<LabelPlace, 8> kHelpLabels{{
    {"Label1", {88, 0, 141, 20}, " - Vrel Thaumix - ", kTitleFont},
    {"Label2", {24, 32, 269, 16}, "Ce logiciel permet de calculer avec exactitude", kTextFont},
    {"Label3", {11, 56, 292, 16}, "Les degats que font les sorts.Les degats infligés", kTextFont},
    {"Label4", {32, 80, 254, 16}, "Par les sorts qui ne passe pas la CA sont", kTextFont},
    {"Label5", {32, 104, 253, 16}, "Calculés sans celle-ci car elle est differente", kTextFont},
    {"Label6", {29, 128, 259, 16}, "Pour chaque monstre.Il vous faudra donc", kTextFont},
    {"Label7", {37, 152, 242, 16}, "Faire le calcul vous meme qui consiste a", kTextFont},
    {"Label8", {32, 176, 253, 16}, "Soustraire au degat la CA de l'adversaire.", kTextFont},
}};

// Two rows of tiles; the second starts 40 pixels below the first and overlaps it.
constexpr std::array<TilePlace, 6> kAboutTiles{{
    {"Image3", {208, 0}},
    {"Image1", {104, 0}},
    {"Image2", {0, 0}},
    {"Image6", {208, 40}},
    {"Image5", {104, 40}},
    {"Image4", {0, 40}},
}};

// Label1 alone is docked, and its rect is left all zero.
constexpr std::array<LabelPlace, 5> kAboutLabels{{
    {"Label1", {0, 0, 0, 0}, " - Vrel Thaumix - ", kTitleFont, Dock::TopCentred},
    {"Label2", {36, 36, 241, 21}, "Premier Logiciel de calcul des degats", kTextFont},
    {"Label3", {90, 64, 129, 25}, "Infligés par les sorts", kTextFont},
    {"Label4", {58, 96, 199, 16}, "Par l'équipe de Vrel Thaumix", kTextFont},
    {"Label5", {120, 120, 67, 16}, "Version 1.0", kTextFont},
}};

// Controls are appended in order: every tile of the table, then every label.
Form staticForm(std::string_view name, std::string_view className, std::string_view caption,
                Rect outer, std::span<const TilePlace> tiles, std::span<const LabelPlace> labels) {
    Form form;
    form.name = name;
    form.className = className;
    form.caption = caption;
    form.outer = outer;
    // The form and its tiles share Typeface::Form at size 11; the labels override it with their
    // parchment fonts.
    form.font = {Typeface::Form, 11};
    for (const TilePlace& tile : tiles) {
        Control& control = form.controls.emplace_back();
        control.name = tile.name;
        control.kind = ControlKind::Tile;
        // A tile's rect is kTileSize on each side, measured from its top-left corner, whatever the
        // parchment picture's own size.
        control.rect = {tile.topLeft.x, tile.topLeft.y, kTileSize, kTileSize};
        control.font = form.font;
    }
    for (const LabelPlace& label : labels) {
        Control& control = form.controls.emplace_back();
        control.name = label.name;
        control.kind = ControlKind::Label;
        control.rect = label.rect;
        control.text = label.text;
        // The shown text doubles as the accessible name, so assistive technology announces exactly
        // what the label displays.
        control.accessibleName = label.text;
        control.font = label.font;
        control.dock = label.dock;
    }
    return form;
}

}  // namespace

// The static is initialised on the first call, with the language making that initialisation
// thread-safe; every later call returns the same object.
const Form& helpWindowForm() {
    static const Form form =
        staticForm("Form6", "TForm6", "Aide", {403, 284, 321, 243}, kHelpTiles, kHelpLabels);
    return form;
}

// Built once in the same way as helpWindowForm, from the About tables and with a shorter outer
// rect.
const Form& aboutWindowForm() {
    static const Form form =
        staticForm("Form5", "TForm5", "Copyright", {403, 329, 321, 179}, kAboutTiles, kAboutLabels);
    return form;
}

}  // namespace vrel::forms
