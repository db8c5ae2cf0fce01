#pragma once

// The main window's handlers whose work is the same in every front end: the runs and the two help
// messages. A front end's main window Window derives from MainWindowHandlers<Window> and gives it
//   FieldAccess& fields();                    the fields that the runs read and write
//   void startSchoolRun(School school);       raises the click of the school's hidden button
//   void showHelpMessage(std::string_view);   a help message box over the window
// The menu's handlers (Quitter1Click, CopyRight1Click, Copyright2Click) are the front end's own.
// Each handler throws the failure that ends it; the front end runs them through its carrier.

#include <string_view>

#include "forms/main_window_form.h"
#include "calc/runs.h"

namespace vrel::forms {

template <class Window>
class MainWindowHandlers {
  public:
    void Button15Click() {
        runAllSchools(window().fields(),
                      [this](School school) { window().startSchoolRun(school); });
    }
    void Button2Click() { runSchool(School::Fire, window().fields()); }
    void Button5Click() { runSchool(School::Water, window().fields()); }
    void Button7Click() { runSchool(School::Air, window().fields()); }
    void Button11Click() { runSchool(School::Earth, window().fields()); }
    void Button13Click() { runSchool(School::Necromancy, window().fields()); }
    void Button9Click() { runSchool(School::Light, window().fields()); }
    void Button3Click() { window().showHelpMessage(kColourLegend); }
    void Button1Click() { window().showHelpMessage(kPowerHelp); }

  protected:
    MainWindowHandlers() = default;
    ~MainWindowHandlers() = default;

  private:
    Window& window() { return static_cast<Window&>(*this); }
};

}  // namespace vrel::forms
