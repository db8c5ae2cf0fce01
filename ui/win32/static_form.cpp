#include "ui/win32/static_form.h"

#include <stdexcept>

#include "ui/win32/message_loop.h"
#include "forms/static_window_forms.h"

namespace vrel::win32 {

StaticForm::StaticForm(const forms::Form& form, forms::FailureCarrier& carrier, HWND owner)
    : FormWindow(form, carrier, owner, nullptr), owner_(owner) {
    exposeControls();
}

void StaticForm::showModal() {
    if (IsWindowVisible(handle()))
        throw std::logic_error("a modal window shown again while it is open");
    EnableWindow(owner_, FALSE);
    ShowWindow(handle(), SW_SHOW);
    SetForegroundWindow(handle());
    runModalLoop(handle());
    // Normally closeRequested() gave the owner its input back before the window went away.
    EnableWindow(owner_, TRUE);
    if (IsWindowVisible(owner_))
        SetActiveWindow(owner_);
}

void StaticForm::closeRequested() {
    // The owner first, so that the system makes it the active window when this one hides.
    EnableWindow(owner_, TRUE);
    ShowWindow(handle(), SW_HIDE);
}

TForm5::TForm5(forms::FailureCarrier& carrier, HWND owner)
    : StaticForm(forms::aboutWindowForm(), carrier, owner) {}

TForm6::TForm6(forms::FailureCarrier& carrier, HWND owner)
    : StaticForm(forms::helpWindowForm(), carrier, owner) {}

}  // namespace vrel::win32
