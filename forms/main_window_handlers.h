#pragma once

// The main window's handlers, the same in every front end: the runs, the two help messages and
// the menu's. A front end's main window Window derives from MainWindowHandlers<Window,
// ModalWindow> and gives it
//   FieldAccess& fields();                    the fields that the runs read and write
//   void startSchoolRun(School school);       raises the click of the school's hidden button
//   void showHelpMessage(std::string_view);   a help message box over the window
//   void closeWindow();                       closes the window as its close box would
//   void showModally(ModalWindow& window);    shows window modally; returns when it is closed
// ModalWindow is the front end's type of the Help and About windows, which the "?" menu shows.
// Each handler throws the failure that ends it; the front end runs them through its carrier.

#include <stdexcept>
#include <string_view>

#include "calc/runs.h"
#include "forms/handlers.h"
#include "forms/main_window_form.h"

namespace vrel::forms {

template <class Window, class ModalWindow>
class MainWindowHandlers {
  public:
    // The windows that the "?" menu shows; they must outlive their use here. Until they are
    // given, CopyRight1Click and Copyright2Click throw std::logic_error.
    void setModalWindows(ModalWindow& help, ModalWindow& about) {
        help_ = &help;
        about_ = &about;
    }

    void Button15Click() {
        runAllSchools(window().fields(),
                      [this](School school) { window().startSchoolRun(school); });
    }
    void Button2Click() { runSchoolOf(&MainWindowHandlers::Button2Click); }
    void Button5Click() { runSchoolOf(&MainWindowHandlers::Button5Click); }
    void Button7Click() { runSchoolOf(&MainWindowHandlers::Button7Click); }
    void Button11Click() { runSchoolOf(&MainWindowHandlers::Button11Click); }
    void Button13Click() { runSchoolOf(&MainWindowHandlers::Button13Click); }
    void Button9Click() { runSchoolOf(&MainWindowHandlers::Button9Click); }
    void Button3Click() { window().showHelpMessage(kColourLegend); }
    void Button1Click() { window().showHelpMessage(kPowerHelp); }

    void Quitter1Click() { window().closeWindow(); }
    void CopyRight1Click() { window().showModally(shown(help_)); }
    void Copyright2Click() { window().showModally(shown(about_)); }

  protected:
    MainWindowHandlers() = default;
    ~MainWindowHandlers() = default;

  private:
    Window& window() { return static_cast<Window&>(*this); }

    // Runs the school that kSchoolRunHandlers pairs with handler.
    void runSchoolOf(Handler<Window> handler) {
        runSchool(schoolRunBy<Window>(handler), window().fields());
    }

    static ModalWindow& shown(ModalWindow* modal) {
        if (modal == nullptr)
            throw std::logic_error("the Help and About windows were not given to the main window");
        return *modal;
    }

    ModalWindow* help_ = nullptr;
    ModalWindow* about_ = nullptr;
};

}  // namespace vrel::forms
