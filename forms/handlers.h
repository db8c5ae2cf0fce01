#pragma once

// Which of the main window's handlers each button and menu item runs, by the handlers' own names,
// for any front end whose main window class declares them: Button15Click, the school runs
// Button2Click ... Button9Click, Button3Click, Button1Click, Quitter1Click, CopyRight1Click and
// Copyright2Click.

#include <array>
#include <stdexcept>

#include "forms/form.h"
#include "forms/menu.h"

namespace vrel::forms {

template <class Window>
using Handler = void (Window::*)();

template <class Window>
struct SchoolRunHandler {
    School school;
    Handler<Window> handler;
};

// The one place that pairs each school with the handler that runs it. Arcane has none: the
// all-schools run computes its row itself.
template <class Window>
inline constexpr std::array<SchoolRunHandler<Window>, kAllSchoolsRunOrder.size()>
    kSchoolRunHandlers{{
        {School::Fire, &Window::Button2Click},
        {School::Water, &Window::Button5Click},
        {School::Air, &Window::Button7Click},
        {School::Earth, &Window::Button11Click},
        {School::Necromancy, &Window::Button13Click},
        {School::Light, &Window::Button9Click},
    }};

// The handler of a school's run; throws std::logic_error for Arcane.
template <class Window>
Handler<Window> schoolRunHandler(School school) {
    for (const SchoolRunHandler<Window>& run : kSchoolRunHandlers<Window>) {
        if (run.school == school)
            return run.handler;
    }
    throw std::logic_error("a school run has no handler");
}

// The school that handler runs; throws std::logic_error for a handler that runs none.
template <class Window>
School schoolRunBy(Handler<Window> handler) {
    for (const SchoolRunHandler<Window>& run : kSchoolRunHandlers<Window>) {
        if (run.handler == handler)
            return run.school;
    }
    throw std::logic_error("a handler runs no school");
}

// The handler that a click of control runs; nullptr for a control that runs none.
template <class Window>
Handler<Window> clickHandler(const Control& control) {
    switch (control.click) {
        case Click::None:
            return nullptr;
        case Click::AllSchoolsRun:
            return &Window::Button15Click;
        case Click::SchoolRun:
            return schoolRunHandler<Window>(control.school);
        case Click::ColourLegend:
            return &Window::Button3Click;
        case Click::PowerHelp:
            return &Window::Button1Click;
    }
    throw std::logic_error("a click has no handler");
}

// The handlers of the menu commands, indexed by menuCommandIndex.
template <class Window>
inline constexpr std::array<Handler<Window>, kMenuCommandCount> kCommandHandlers{
    &Window::Quitter1Click, &Window::CopyRight1Click, &Window::Copyright2Click};

template <class Window>
Handler<Window> commandHandler(MenuCommand command) {
    return kCommandHandlers<Window>[menuCommandIndex(command)];
}

}  // namespace vrel::forms
