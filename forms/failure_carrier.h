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
#include <optional>
#include <string>
#include <utility>

#include "calc/failure.h"

namespace vrel::forms {

// A failure as the user is told of it.
struct FailureReport {
    // The calculation's kind of failure; none for any other exception, a fault of the program.
    std::optional<FailureKind> kind;
    // UTF-8: a vrel::Failure's message, or any other exception's what(), with the full-stop rule
    // of the error box (vrel::withFullStop).
    std::string text;
    // Where the text that the user typed lies in text: for a conversion failure only.
    std::optional<TextSpan> typedText;

    friend bool operator==(const FailureReport&, const FailureReport&) = default;
};

// The report of failure, which must hold an exception.
FailureReport reportOf(const std::exception_ptr& failure);

// Where the report's text must be isolated when shown: its typed text, when that needs it
// (needsIsolation: a right-to-left character or a directional control), so that a right-to-left
// entry keeps to itself and does not reorder the French around it. None for a report with no
// typed text, a typed text that needs no isolation, and a span that does not lie in the text.
std::optional<TextSpan> isolatedSpan(const FailureReport& report);

// The report's text as a box shows it: the isolated span (isolatedSpan), if any, between the
// marks of a first-strong isolate (U+2068 ... U+2069); the text exactly as it is otherwise.
std::string shownText(const FailureReport& report);

class FailureCarrier {
  public:
    // Shows a failure to the user; what it throws is swallowed.
    using Reporter = std::function<void(const FailureReport& report)>;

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

}  // namespace vrel::forms
