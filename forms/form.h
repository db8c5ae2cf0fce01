#pragma once

// What a window is, free of any toolkit: its caption, outer rectangle and font, and its controls,
// each with the name, kind, place, text, font, colour, tooltip and Tab place it is created with.
// A front end draws a Form in one loop over its controls: they are listed in creation order,
// every container before the controls it holds, and a control's rectangle is relative to the
// client area of its container (of the window when parent is empty). Pixels are at 96 dots per
// inch. Texts are UTF-8 and point into static tables: they live as long as the program; only the
// accessible names and descriptions, composed from those tables, are held by the control itself.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/spell_table.h"

namespace vrel::forms {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr Point topLeft() const { return {left, top}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    // Whether every pixel of inner is also one of this rectangle's.
    constexpr bool contains(const Rect& inner) const {
        return inner.left >= left && inner.top >= top && inner.left + inner.width <= left + width &&
               inner.top + inner.height <= top + height;
    }
    // The pixels both share; an empty rectangle (width or height 0) when they share none.
    constexpr Rect intersected(const Rect& other) const {
        const int l = left > other.left ? left : other.left;
        const int t = top > other.top ? top : other.top;
        const int r =
            left + width < other.left + other.width ? left + width : other.left + other.width;
        const int b =
            top + height < other.top + other.height ? top + height : other.top + other.height;
        if (r <= l || b <= t)
            return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class Typeface {
    Form,       // the forms' own font, "MS Sans Serif"
    Parchment,  // the Help and About windows' texts, "Vrel Beaulieux"
};
inline constexpr std::size_t kTypefaceCount = 2;

struct Font {
    Typeface typeface = Typeface::Form;
    int pixelHeight = 11;  // character height

    // The families to try, in order: the form's own first, then the stand-ins that this
    // program knows look close to it; a front end takes the first the system has, else its
    // default font.
    std::span<const std::string_view> families() const;
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

enum class ControlKind {
    Group,          // a group box captioned with text; the container of the controls naming it
    EditableField,  // a single-line edit field; text is its initial text; accepts any text
    ReadOnlyField,  // a single-line edit field that can be focused, selected and copied only
    Button,         // a push button
    HiddenButton,   // a push button never shown nor reached; its click is raised from code
    Label,          // a text that sizes itself to its text in the font used; its left and top
                    // stay, rect's size is the design size (0 x 0 where none was given)
    Tile,           // a picture control showing the parchment unscaled from its top-left
                    // corner, clipped to rect
};

// Whether a control of kind is a single-line edit field, editable or not.
constexpr bool isEditField(ControlKind kind) {
    return kind == ControlKind::EditableField || kind == ControlKind::ReadOnlyField;
}

// What a button's click runs: the handlers of the main window.
enum class Click {
    None,
    AllSchoolsRun,  // Button15Click
    SchoolRun,      // Button2Click ... Button9Click: the run of Control::school
    ColourLegend,   // Button3Click
    PowerHelp,      // Button1Click
};

enum class Dock {
    None,
    TopCentred,  // spans the client width at the top, as high as its text, the text centred
};

struct Control {
    std::string_view name;
    ControlKind kind = ControlKind::ReadOnlyField;
    std::string_view parent;  // the container's name; empty: the window itself
    Rect rect;
    std::string_view text;          // a group's caption, a field's initial text, a button's caption
    Font font;                      // the window's font unless the control has its own
    std::optional<Rgb> textColour;  // none: the system's window-text colour
    std::string_view tooltip;       // empty: none
    int tabIndex = -1;              // place among the Tab stops of its container, from 0; -1: none
    Click click = Click::None;
    School school = School::Arcane;  // the school that Click::SchoolRun runs
    Dock dock = Dock::None;
    // What assistive technology announces the control as: a heading, group, button or label by
    // its text, a value field by the heading of its row and column, so that no field is known
    // only by its group's caption. Empty for the parchment tiles, which show nothing to read.
    std::string accessibleName;
    std::string accessibleDescription;  // empty: none
};

struct Form {
    std::string_view name;       // object name: "Vrel", "Form5", "Form6"
    std::string_view className;  // "TVrel", "TForm5", "TForm6"
    std::string_view caption;
    Rect outer;                     // left, top and size of the frame
    Font font;                      // the window's default font
    std::string_view initialFocus;  // the field focused, its text selected, when it opens
    std::vector<Control> controls;
};

// The control named name; nullptr when the form has none.
const Control* find(const Form& form, std::string_view name);
// The control named name; throws std::out_of_range when the form has none.
const Control& at(const Form& form, std::string_view name);

// The order in which Tab reaches the form's controls from its first: the window's Tab stops by
// tabIndex, where a container stands for its own Tab stops, by theirs. Containers themselves
// are never reached.
std::vector<std::string_view> tabSequence(const Form& form);

// How long the mouse rests before a tooltip shows, and how long it stays; while one shows,
// moving onto another control that has one shows its tooltip at once.
inline constexpr int kTooltipWakeUpMs = 500;
inline constexpr int kTooltipShownMs = 2500;

// The most that a field takes, typed or pasted, in UTF-16 code units, as every toolkit counts
// them: what a native edit control takes by default. Every front end sets it on each field,
// since not all of them default to it (wine's edit control takes 30,000).
inline constexpr int kFieldMaxLength = 32767;

}  // namespace vrel::forms
