#pragma once

// The main window TVrel: the character's statistics, the power and resistance of each school, and
// a grid of results per school. Data flows one way: the user types; Button15Click asks the
// calculation to run the Arcane row and then raises, with BN_CLICKED to their parents, the clicks
// of the schools' hidden "Degat" buttons, whose handlers run their schools; each run reads and
// writes the EDIT controls through fields(). A failure ends the run and every handler that started
// it and is reported once, by the failure carrier.

#include <string>

#include "calc/runs.h"
#include "forms/main_window_handlers.h"
#include "forms/menu.h"
#include "forms/school_run_buttons.h"
#include "ui/win32/form_window.h"
#include "ui/win32/owned_handle.h"

namespace vrel::win32 {

class StaticForm;

// The calculation's view of the window: its EDIT controls by their names, with their texts in
// UTF-8. A name that no field has is a fault of the program, thrown as std::out_of_range.
class EditFields final : public FieldAccess {
  public:
    explicit EditFields(const FormWindow& window) : window_(window) {}

    std::string text(std::string_view field) const override;
    void setText(std::string_view field, std::string_view text) override;

  private:
    HWND at(std::string_view field) const;

    const FormWindow& window_;
};

// The handlers of its buttons and menu come from MainWindowHandlers; each throws the failure that
// ends it, and the window runs them through the failure carrier, which lets no exception reach
// the system.
class TVrel final : public FormWindow, public forms::MainWindowHandlers<TVrel, StaticForm> {
  public:
    explicit TVrel(forms::FailureCarrier& carrier);

    // Shows the window as the program was started, by WinMain's show command and the rule of
    // showCommandFromWindows.
    void showAsStarted(int showCommand);
    // What nothing reaches before the message loop runs: the fields' names for assistive
    // technology and the tooltips. Made once the window shows, so that it shows sooner; until
    // then the window is complete but for them. Once only: a later call does nothing.
    void finishSetUp();

    FieldAccess& fields() { return fields_; }
    // nullptr until finishSetUp, and once the window is destroyed.
    HWND tooltips() const { return tooltips_.get(); }
    // The menu item id of command: its number above a first id.
    static UINT menuId(forms::MenuCommand command);

  protected:
    void clicked(const forms::Control& button) override;
    void command(UINT id) override;
    void closeRequested() override;
    void destroying() override;

  private:
    void addTooltips();
    friend class forms::MainWindowHandlers<TVrel, StaticForm>;
    void startSchoolRun(School school);
    void showHelpMessage(std::string_view text);
    void closeWindow();
    void showModally(StaticForm& window);

    EditFields fields_;
    OwnedFont tooltipFont_;
    // A top-level window owned by this one, which the system destroys with it; declared after
    // its font, so that it goes before the font when TVrel goes first.
    OwnedWindow tooltips_;
    forms::SchoolRunButtons<HWND> runButtons_;
};

}  // namespace vrel::win32
