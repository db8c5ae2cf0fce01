#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QAbstractButton;

namespace vrel::ui {

// Where Qt calls the window's handlers. No exception may cross Qt's own frames (signal emission,
// event delivery), so every handler runs through run(), which lets none out:
// - a handler that Qt called for the user ends at its failure, which is reported, once, here;
// - a handler whose click our own code raised with raiseClick() has its failure carried back
//   across the click and rethrown by raiseClick(), so the handler that raised the click ends too
//   and the failure is reported by the outermost one.
class HandlerGuard {
  public:
    // Shows the text of a failure (its message with the full-stop rule applied) to the user.
    using Reporter = std::function<void(const QString& text)>;

    HandlerGuard();  // reports in an error box
    explicit HandlerGuard(Reporter reporter);

    void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }

    template <typename Handler>
    void run(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            failed(std::current_exception());
        }
    }

    // Clicks button from code, as the user would; throws the failure of the handler that ran.
    void raiseClick(QAbstractButton& button);

  private:
    void failed(std::exception_ptr failure) noexcept;

    Reporter reporter_;
    int raisedClicks_ = 0;
    std::exception_ptr carried_;
};

// The text that reports a failure: a vrel::Failure's message, or any other exception's what(),
// with the full-stop rule of the error box.
QString failureText(const std::exception_ptr& failure);

}  // namespace vrel::ui
