#pragma once

// Which of the main window's handlers each button and menu item runs, by the handlers' own names,
// for any front end whose main window class declares them: Button15Click, the school runs
// Button2Click ... Button9Click, Button3Click, Button1Click, Quitter1Click, CopyRight1Click and
// Copyright2Click.

#include <stdexcept>

#include "forms/form.h"
#include "forms/menu.h"

namespace vrel::forms {

template <class Window>
using Handler = void (Window::*)();

// The handler of a school's run; throws std::logic_error for Arcane, whose row the all-schools
// run computes itself.
template <class Window>
Handler<Window> schoolRunHandler(School school) {
    switch (school) {
        case School::Fire:
            return &Window::Button2Click;
        case School::Water:
            return &Window::Button5Click;
        case School::Air:
            return &Window::Button7Click;
        case School::Earth:
            return &Window::Button11Click;
        case School::Necromancy:
            return &Window::Button13Click;
        case School::Light:
            return &Window::Button9Click;
        case School::Arcane:
            break;
    }
    throw std::logic_error("a school run has no handler");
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

template <class Window>
Handler<Window> commandHandler(MenuCommand command) {
    switch (command) {
        case MenuCommand::Quit:
            return &Window::Quitter1Click;
        case MenuCommand::ShowHelpWindow:
            return &Window::CopyRight1Click;
        case MenuCommand::ShowAboutWindow:
            return &Window::Copyright2Click;
    }
    throw std::logic_error("a menu command has no handler");
}

}  // namespace vrel::forms
