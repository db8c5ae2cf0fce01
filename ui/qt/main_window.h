#pragma once

// The main window TVrel: the character's statistics, the power and resistance of each school, and
// a grid of results per school. Data flows one way: the user types; Button15Click asks the
// calculation to run the Arcane row and then raises the clicks of the schools' hidden "Degat"
// buttons, whose handlers run their schools; each run reads and writes the line edits through
// fields(). A failure ends the run and every handler that started it and is reported once, by
// handlers().

#include <QMainWindow>

#include "forms/form.h"
#include "forms/main_window_handlers.h"
#include "forms/school_run_buttons.h"
#include "ui/qt/handler_guard.h"
#include "ui/qt/line_edit_fields.h"

class QDialog;
class QPushButton;

namespace vrel::qt {

// The handlers of its buttons and menu come from MainWindowHandlers; each throws the failure that
// ends it, and the window runs them through handlers(), which lets no exception reach Qt.
class TVrel : public QMainWindow, public forms::MainWindowHandlers<TVrel, QDialog> {
    Q_OBJECT

  public:
    explicit TVrel(QWidget* parent = nullptr);

    HandlerGuard& handlers() { return handlers_; }
    FieldAccess& fields() { return fields_; }
    QLineEdit* field(std::string_view name) const { return fields_.find(name); }

  private:
    void buildMenu();
    void toggleMenuBarKeyboardMode();
    void connectButtons(const forms::Form& form);
    friend class forms::MainWindowHandlers<TVrel, QDialog>;
    void startSchoolRun(School school);
    void showHelpMessage(std::string_view text);
    void closeWindow();
    void showModally(QDialog& window);
    template <typename Sender, typename Signal>
    void handle(Sender* sender, Signal signal, void (TVrel::*handler)());

    LineEditFields fields_;
    HandlerGuard handlers_;
    forms::SchoolRunButtons<QPushButton*> runButtons_;
};

}  // namespace vrel::qt
