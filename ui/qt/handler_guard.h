#pragma once

#include <utility>

#include "forms/failure_carrier.h"

class QAbstractButton;

namespace vrel::qt {

// Where Qt calls the window's handlers: the failure carrier of the forms, with Qt's clicks and
// an error box. No exception may cross Qt's own frames (signal emission, event delivery), so
// every handler runs through run(), which lets none out; a failure in a handler whose click
// raiseClick() raised is carried back across the click, so the handler that raised it ends too
// and the failure is reported once, by the outermost one.
class HandlerGuard {
  public:
    // Shows a failure to the user.
    using Reporter = forms::FailureCarrier::Reporter;

    HandlerGuard();  // reports in an error box
    explicit HandlerGuard(Reporter reporter);

    void setReporter(Reporter reporter);

    template <typename Handler>
    void run(Handler&& handler) noexcept {
        carrier_.run(std::forward<Handler>(handler));
    }

    // Clicks button from code, as the user would; throws the failure of the handler that ran.
    void raiseClick(QAbstractButton& button);

  private:
    forms::FailureCarrier carrier_;
};

}  // namespace vrel::qt
