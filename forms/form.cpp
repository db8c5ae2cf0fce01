#include "forms/form.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vrel::forms {

namespace {

// Carlito (Debian fonts-crosextra-carlito) is narrow enough that every spell name fits its
// 77-pixel field at 11 pixels, as in the original font. Dancing Script (fonts-dancingscript) is
// hand-lettered like the parchment's own font, narrow enough for the Help and About lines, has
// the French accents, and keeps V, U, 1 and 0 legible at 13 and 16 pixels, which blackletter,
// old-style figures and ASCII-only script fonts do not.
constexpr std::array<std::string_view, 2> kFormFamilies{"MS Sans Serif", "Carlito"};
constexpr std::array<std::string_view, 2> kParchmentFamilies{"Vrel Beaulieux", "Dancing Script"};

void appendTabStops(const Form& form, std::string_view container,
                    std::vector<std::string_view>& sequence) {
    std::vector<const Control*> stops;
    for (const Control& control : form.controls) {
        if (control.parent == container && control.tabIndex >= 0)
            stops.push_back(&control);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    for (const Control* stop : stops) {
        if (stop->kind == ControlKind::Group)
            appendTabStops(form, stop->name, sequence);
        else
            sequence.push_back(stop->name);
    }
}

}  // namespace

std::span<const std::string_view> Font::families() const {
    if (typeface == Typeface::Parchment)
        return kParchmentFamilies;
    return kFormFamilies;
}

const Control* find(const Form& form, std::string_view name) {
    const auto found =
        std::find_if(form.controls.begin(), form.controls.end(),
                     [name](const Control& control) { return control.name == name; });
    return found == form.controls.end() ? nullptr : &*found;
}

const Control& at(const Form& form, std::string_view name) {
    const Control* control = find(form, name);
    if (control == nullptr)
        throw std::out_of_range("no control named " + std::string(name));
    return *control;
}

std::vector<std::string_view> tabSequence(const Form& form) {
    std::vector<std::string_view> sequence;
    appendTabStops(form, {}, sequence);
    return sequence;
}

}  // namespace vrel::forms
