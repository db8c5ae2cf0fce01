#pragma once

// Where a front end calls the window's handlers. No exception may cross the toolkit's own frames
// (a window procedure, a signal emission, an event delivery), so every handler runs through
// run(), which lets none out:
// - a handler that the toolkit called for the user ends at its failure, which is reported,
//   once, by the reporter;
// - a handler whose click our own code raised with raiseClick() has its failure carried back
//   across the toolkit's click and rethrown by raiseClick(), so the handler that raised the
//   click ends too and the failure is reported by the outermost one.
// A front end supplies only how a report is shown (the reporter) and how a click is raised.

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace vrel::forms {

class FailureCarrier {
  public:
    // Shows the text of a failure (UTF-8, see failureText) to the user.
    using Reporter = std::function<void(const std::string& text)>;

    explicit FailureCarrier(Reporter reporter) : reporter_(std::move(reporter)) {}

    void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }

    template <typename Handler>
    void run(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            failed(std::current_exception());
        }
    }

    // Calls raise, which clicks a button through the toolkit, as the user would, so that the
    // toolkit runs the button's handler through run(); throws the failure of that handler.
    // A failure thrown by raise itself comes out too.
    void raiseClick(const std::function<void()>& raise);

  private:
    void failed(std::exception_ptr failure) noexcept;

    Reporter reporter_;
    int raisedClicks_ = 0;
    std::exception_ptr carried_;
};

// The text that reports a failure: a vrel::Failure's message, or any other exception's what(),
// with the full-stop rule of the error box (vrel::withFullStop).
std::string failureText(const std::exception_ptr& failure);

}  // namespace vrel::forms
