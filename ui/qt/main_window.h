#pragma once

// The main window TVrel: the character's statistics, the power and resistance of each school, and
// a grid of results per school. Data flows one way: the user types; Button15Click asks the
// calculation to run the Arcane row and then raises the clicks of the schools' hidden "Degat"
// buttons, whose handlers run their schools; each run reads and writes the line edits through
// fields(). A failure ends the run and every handler that started it and is reported once, by
// handlers().

#include <QMainWindow>
#include <array>

#include "forms/form.h"
#include "ui/qt/handler_guard.h"
#include "ui/qt/line_edit_fields.h"
#include "forms/main_window_handlers.h"

class QDialog;
class QPushButton;

namespace vrel::qt {

class TVrel : public QMainWindow, public forms::MainWindowHandlers<TVrel> {
    Q_OBJECT

  public:
    explicit TVrel(QWidget* parent = nullptr);

    // The windows that the "?" menu shows modally; they must outlive their use here.
    void setModalWindows(QDialog& help, QDialog& about);

    HandlerGuard& handlers() { return handlers_; }
    FieldAccess& fields() { return fields_; }
    QLineEdit* field(std::string_view name) const { return fields_.find(name); }

    // The handlers of the menu; the buttons' come from MainWindowHandlers. Each throws the failure
    // that ends it; the window's buttons and menu items run them through handlers(), which lets no
    // exception reach Qt.
    void Quitter1Click();
    void CopyRight1Click();
    void Copyright2Click();

  private:
    void buildMenu();
    void toggleMenuBarKeyboardMode();
    void connectButtons(const forms::Form& form);
    friend class forms::MainWindowHandlers<TVrel>;
    void startSchoolRun(School school);
    void showHelpMessage(std::string_view text);
    template <typename Sender, typename Signal>
    void handle(Sender* sender, Signal signal, void (TVrel::*handler)());

    LineEditFields fields_;
    HandlerGuard handlers_;
    std::array<QPushButton*, kSchoolCount> runButtons_{};  // indexed by School; none for Arcane
    QDialog* help_ = nullptr;
    QDialog* about_ = nullptr;
};

}  // namespace vrel::qt
