#pragma once

// The main window's hidden "Degat" buttons, whose clicks the all-schools run raises, found once
// in a front end's window. Button is the toolkit's handle of a button, which converts to false
// when there is none (a pointer, an HWND).

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "calc/spell_table.h"
#include "forms/main_window_form.h"

namespace vrel::forms {

template <class Button>
class SchoolRunButtons {
  public:
    // None yet: every at() throws.
    SchoolRunButtons() = default;

    // Finds the button of every school run, by its name (runButtonOf), with find(name), which
    // gives no button for a name the window lacks; throws std::logic_error when one is missing.
    template <class Find>
    static SchoolRunButtons found(Find&& find) {
        SchoolRunButtons buttons;
        for (School school : kAllSchoolsRunOrder) {
            const Button button = find(runButtonOf(school));
            if (!button)
                throw std::logic_error("the window has no button for a school run");
            buttons.buttons_[index(school)] = button;
        }
        return buttons;
    }

    // The button that runs school; throws std::logic_error for Arcane, which has none, and
    // when none were found.
    Button at(School school) const {
        const Button button = buttons_[index(school)];
        if (!button)
            throw std::logic_error("a school run has no button");
        return button;
    }

  private:
    static constexpr std::size_t index(School school) { return static_cast<std::size_t>(school); }

    std::array<Button, kSchoolCount> buttons_{};
};

}  // namespace vrel::forms
