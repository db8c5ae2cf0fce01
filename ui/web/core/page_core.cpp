// The page's main window, compiled to WebAssembly. The page draws the forms and owns every field;
// this side owns the handlers: a click that the page passes in runs its handler here, through the
// failure carrier, so that no exception ever reaches the page's script. The runs read each field's
// current text from the page when they need it and write each result back at once, so a failure
// leaves exactly the fields written before it. The all-schools run starts each school's run by
// asking the page to click that school's hidden button; the button's listener calls back in here,
// as the user's click would.
//
// Texts cross as UTF-8 in the module's memory; a field crosses as its control's number in the main
// form, the order of forms.json, so that the page finds it with no text to decode.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/failure.h"
#include "calc/runs.h"
#include "forms/failure_carrier.h"
#include "forms/front_end_texts.h"
#include "forms/handlers.h"
#include "forms/main_window_form.h"
#include "forms/main_window_handlers.h"
#include "forms/menu.h"
#include "forms/school_run_buttons.h"
#include "forms/static_window_forms.h"

#define VREL_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))
#define VREL_PAGE_EXPORT(name) __attribute__((used, export_name(name)))

// Each import answers 1 when the page did what was asked and 0 when it failed: an exception of
// the page's own must never cross this module's frames, whose unwinding it would skip.
extern "C" {
// Asks the page for the text of the field that is the main form's control number index; the page
// answers with receiveText and fills the buffer.
VREL_PAGE_IMPORT("readField") int pageReadField(std::size_t index);
VREL_PAGE_IMPORT("writeField")
int pageWriteField(std::size_t index, const char* text, std::size_t textLength);
// Clicks the hidden button that is the main form's control number index, as the user would.
VREL_PAGE_IMPORT("raiseClick") int pageRaiseClick(std::size_t index);
// A modal box over the window: no icon for a help message, the error icon for a failure. The
// page keeps the part at typedOffset apart from the French around it (isolates it), where
// typedLength is not -1: the typed text of a failure, when it needs it (forms::isolatedSpan).
VREL_PAGE_IMPORT("showMessage")
int pageShowMessage(int icon, const char* text, std::size_t textLength, std::ptrdiff_t typedOffset,
                    std::ptrdiff_t typedLength);
VREL_PAGE_IMPORT("showModalWindow")
int pageShowModalWindow(const char* formName, std::size_t formNameLength);
VREL_PAGE_IMPORT("closeMainWindow") int pageCloseMainWindow();
}

namespace vrel::web {

namespace {

enum class MessageIcon : int { None = 0, Error = 1 };

// A failure of the page's side, which ends the handler as the calculation's failures do: message
// is one of the forms' texts for them, with its placeholder, if any, filled by subject.
void check(int done, std::string_view message, std::string_view placeholder = {},
           std::string_view subject = {}) {
    if (done == 0)
        throw std::runtime_error(forms::withPlaceholder(message, placeholder, subject));
}

std::string& received() {
    static std::string text;
    return text;
}

void showMessage(MessageIcon icon, std::string_view text, std::optional<TextSpan> isolated) {
    check(pageShowMessage(static_cast<int>(icon), text.data(), text.size(),
                          isolated ? static_cast<std::ptrdiff_t>(isolated->offset) : -1,
                          isolated ? static_cast<std::ptrdiff_t>(isolated->length) : -1),
          forms::kPageCouldNotShowMessage);
}

std::size_t indexOf(const forms::Form& form, const forms::Control& control) {
    return static_cast<std::size_t>(&control - form.controls.data());
}

// The main form's fields by name; throws std::out_of_range for a name it lacks.
std::size_t fieldIndex(std::string_view name) {
    static const FieldMap<std::size_t> indices = [] {
        FieldMap<std::size_t> byName;
        const forms::Form& form = forms::mainWindowForm();
        for (const forms::Control& control : form.controls) {
            if (forms::isEditField(control.kind))
                byName.emplace(control.name, indexOf(form, control));
        }
        return byName;
    }();
    const auto found = indices.find(name);
    if (found == indices.end())
        throw std::out_of_range("the main window has no field " + std::string(name));
    return found->second;
}

class PageFields final : public FieldAccess {
  public:
    std::string text(std::string_view field) const override {
        received().clear();
        check(pageReadField(fieldIndex(field)), forms::kPageCouldNotReadField, "{field}", field);
        return received();
    }
    void setText(std::string_view field, std::string_view text) override {
        check(pageWriteField(fieldIndex(field), text.data(), text.size()),
              forms::kPageCouldNotWriteField, "{field}", field);
    }
};

// The Help and About windows are the page's; the core knows them by their forms.
class PageMainWindow : public forms::MainWindowHandlers<PageMainWindow, const forms::Form> {
  public:
    PageMainWindow()
        : carrier_([](const forms::FailureReport& failure) {
              showMessage(MessageIcon::Error, failure.text, forms::isolatedSpan(failure));
          }),
          runButtons_(forms::SchoolRunButtons<const forms::Control*>::found(
              [](std::string_view name) { return forms::find(forms::mainWindowForm(), name); })) {
        setModalWindows(forms::helpWindowForm(), forms::aboutWindowForm());
    }

    FieldAccess& fields() { return fields_; }

    // False for a control whose click runs nothing.
    bool click(std::size_t index) {
        const auto& controls = forms::mainWindowForm().controls;
        if (index >= controls.size())
            return false;
        const forms::Handler<PageMainWindow> handler =
            forms::clickHandler<PageMainWindow>(controls[index]);
        if (handler == nullptr)
            return false;
        carrier_.run([this, handler] { (this->*handler)(); });
        return true;
    }

    // False for a number that is no command's (forms::menuCommandIndex).
    bool command(std::size_t index) {
        const std::optional<forms::MenuCommand> command = forms::menuCommandAt(index);
        if (!command)
            return false;
        const forms::Handler<PageMainWindow> handler =
            forms::commandHandler<PageMainWindow>(*command);
        carrier_.run([this, handler] { (this->*handler)(); });
        return true;
    }

  private:
    friend class forms::MainWindowHandlers<PageMainWindow, const forms::Form>;

    void startSchoolRun(School school) {
        const std::size_t button = indexOf(forms::mainWindowForm(), *runButtons_.at(school));
        carrier_.raiseClick(
            [button] { check(pageRaiseClick(button), forms::kPageCouldNotStartRun); });
    }
    void showHelpMessage(std::string_view text) {
        showMessage(MessageIcon::None, text, std::nullopt);
    }
    void closeWindow() { check(pageCloseMainWindow(), forms::kPageCouldNotCloseWindow); }
    void showModally(const forms::Form& form) {
        check(pageShowModalWindow(form.name.data(), form.name.size()),
              forms::kPageCouldNotOpenWindow, "{caption}", form.caption);
    }

    PageFields fields_;
    forms::FailureCarrier carrier_;
    forms::SchoolRunButtons<const forms::Control*> runButtons_;
};

PageMainWindow& mainWindow() {
    static PageMainWindow window;
    return window;
}

}  // namespace

}  // namespace vrel::web

extern "C" {

// Where the page writes the text that readField asked for: a buffer of length bytes, valid until
// the next call. Memory may grow here, so the page takes a fresh view of it afterwards.
VREL_PAGE_EXPORT("receiveText") char* receiveText(std::size_t length) {
    std::string& text = vrel::web::received();
    text.resize(length);
    return text.data();
}

// Runs the click handler of the main form's control number index; 0 when that control has none.
VREL_PAGE_EXPORT("click") int click(std::size_t index) {
    return vrel::web::mainWindow().click(index) ? 1 : 0;
}

// Runs the menu command numbered index (the "command" of a menu item in forms.json); 0 when
// there is none.
VREL_PAGE_EXPORT("command") int command(std::size_t index) {
    return vrel::web::mainWindow().command(index) ? 1 : 0;
}
}
