#pragma once

// The object that oleacc gives for a window's client area (or another of its objects, such as
// its menu bar), asked for as a screen reader asks, from this process or another; its answers
// as plain values for the tests to compare.

#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <string>

#include "ui/win32/wide_text.h"

namespace vrel::win32::testing {

class AccessibleObject {
  public:
    // A client in another process gets the object through COM, as a screen reader has it.
    explicit AccessibleObject(HWND window, LONG objectId = OBJID_CLIENT)
        : comStarted_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        const HRESULT result =
            AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&object_));
        if (FAILED(result) || object_ == nullptr)
            ADD_FAILURE() << "no accessible object, error " << std::hex << result;
    }
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;
    ~AccessibleObject() {
        if (object_ != nullptr)
            object_->Release();
        if (comStarted_)
            CoUninitialize();
    }

    std::string name() const { return text(&IAccessible::get_accName); }
    std::string description() const { return text(&IAccessible::get_accDescription); }
    std::string value() const { return text(&IAccessible::get_accValue); }
    LONG state() const { return number(&IAccessible::get_accState); }
    LONG role() const { return number(&IAccessible::get_accRole); }
    HWND window() const {
        HWND window = nullptr;
        WindowFromAccessibleObject(object_, &window);
        return window;
    }

  private:
    static VARIANT self() {
        VARIANT child;
        VariantInit(&child);
        child.vt = VT_I4;
        child.lVal = CHILDID_SELF;
        return child;
    }
    std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) const {
        if (object_ == nullptr)
            return "(no object)";
        BSTR text = nullptr;
        if (FAILED((object_->*get)(self(), &text)))
            return "(failed)";
        const std::string utf8 = text == nullptr ? "" : toUtf8(text);
        SysFreeString(text);
        return utf8;
    }
    LONG number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*)) const {
        VARIANT answer;
        VariantInit(&answer);
        if (object_ == nullptr || FAILED((object_->*get)(self(), &answer)) || answer.vt != VT_I4)
            return -1;
        return answer.lVal;
    }

    bool comStarted_;
    IAccessible* object_ = nullptr;
};

}  // namespace vrel::win32::testing
