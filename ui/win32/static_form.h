#pragma once

#include "ui/win32/form_window.h"

namespace vrel::win32 {

// A small window of fixed content that the main window shows modally: parchment tiles under
// transparent labels. Closing it hides it; it is shown again, never re-created, and reopens
// where and as large as it was left.
class StaticForm : public FormWindow {
  public:
    // Created hidden, above owner.
    StaticForm(const forms::Form& form, forms::FailureCarrier& carrier, HWND owner);

    // Shows the window over its owner, which takes no input until the window is closed; returns
    // then, with the owner active again.
    void showModal();

  protected:
    void closeRequested() override;

  private:
    HWND owner_;
};

// The About window, shown from the "?" menu's "Copyright".
class TForm5 : public StaticForm {
  public:
    TForm5(forms::FailureCarrier& carrier, HWND owner);
};

// The Help window, shown from the "?" menu's "Aide".
class TForm6 : public StaticForm {
  public:
    TForm6(forms::FailureCarrier& carrier, HWND owner);
};

}  // namespace vrel::win32
