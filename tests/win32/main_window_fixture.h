#pragma once

// The main window's suites: a fresh program for each test (ProgramTest), with the result fields
// marked and compared, "Degat" clicked, and the messages that a window receives spied on.

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/expectations/lookups.h"
#include "tests/win32/program_fixture.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32::testing {

inline std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A named function, not a lambda: 32-bit Windows calls it with the stdcall convention, to which
// no lambda converts.
inline BOOL CALLBACK addEditControl(HWND child, LPARAM found) {
    if (classOf(child) == L"Edit")
        reinterpret_cast<std::set<HWND>*>(found)->insert(child);
    return TRUE;
}

// Every edit control inside window, at any depth.
inline std::set<HWND> editControlsOf(HWND window) {
    std::set<HWND> edits;
    EnumChildWindows(window, addEditControl, reinterpret_cast<LPARAM>(&edits));
    return edits;
}

// Records, in order and by name, the windows that receive messages of the given kind, and calls
// onMessage (if any) as each arrives, with the window and the message's parameters.
class MessageSpy {
  public:
    using OnMessage = std::function<void(HWND window, WPARAM w, LPARAM l)>;

    MessageSpy(UINT message, std::vector<std::string>& seen, OnMessage onMessage = {})
        : message_(message), seen_(seen), onMessage_(std::move(onMessage)) {}
    MessageSpy(const MessageSpy&) = delete;
    MessageSpy& operator=(const MessageSpy&) = delete;
    ~MessageSpy() {
        for (const auto& [window, name] : names_) RemoveWindowSubclass(window, spy, id());
    }
    void watch(HWND window, std::string name) {
        names_[window] = std::move(name);
        SetWindowSubclass(window, spy, id(), reinterpret_cast<DWORD_PTR>(this));
    }

  private:
    // Each spy its own subclass, so that several can watch one window.
    UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }
    static LRESULT CALLBACK spy(HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                DWORD_PTR data) {
        auto* self = reinterpret_cast<MessageSpy*>(data);
        if (message == self->message_) {
            self->seen_.push_back(self->names_[window]);
            if (self->onMessage_)
                self->onMessage_(window, w, l);
        }
        return DefSubclassProc(window, message, w, l);
    }

    UINT message_;
    std::vector<std::string>& seen_;
    OnMessage onMessage_;
    std::map<HWND, std::string> names_;
};

class MainWindowTest : public ProgramTest {
  protected:
    // Marks every result field, so that a field written shows even when its new text is "0".
    void setResultsTo(std::string_view marker) const {
        for (const std::string& field : expectations::allResultFields()) setText(field, marker);
    }
    std::set<std::string> resultFieldsChangedFrom(std::string_view marker) const {
        std::set<std::string> changed;
        for (const std::string& field : expectations::allResultFields()) {
            if (text(field) != marker)
                changed.insert(field);
        }
        return changed;
    }
    void clickDegat() const { click(control("Button15")); }
    void pressShiftTab() const {
        holdShift(true);
        pressKey(VK_TAB);
        holdShift(false);
    }
};

}  // namespace vrel::win32::testing
