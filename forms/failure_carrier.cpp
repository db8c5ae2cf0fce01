/*
 * Sends a handler's failure either to the reporter or back to the code that raised a click. While
 * raise runs, raiseClick counts it in raisedClicks_; failed, reached from run, parks the exception
 * in carried_ while that count is positive, and raiseClick rethrows it once raise returns.
 * reportOf and shownText turn an exception into the text the user sees.
 */
#include "forms/failure_carrier.h"

#include <string_view>

#include "forms/front_end_texts.h"
#include "forms/text_direction.h"

namespace vrel::forms {

void FailureCarrier::raiseClick(const std::function<void()>& raise) {
    // The guard's destructor lowers the count even when raise throws, so the count never stays
    // raised after a throwing click.
    struct Raising {
        int& count;
        explicit Raising(int& c) : count(c) { ++count; }
        ~Raising() { --count; }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
    };
    {
        const Raising raising(raisedClicks_);
        raise();
    }
    // exchange empties carried_ before the rethrow, so a later click does not rethrow the same
    // failure.
    if (carried_)
        std::rethrow_exception(std::exchange(carried_, nullptr));
}

void FailureCarrier::failed(std::exception_ptr failure) noexcept {
    if (raisedClicks_ > 0) {
        // A second failure during the same raised clicks replaces the first.
        carried_ = std::move(failure);
        return;
    }
    try {
        if (reporter_)
            reporter_(reportOf(failure));
    } catch (...) {
        // A reporter that cannot report has nowhere left to go; the toolkit must not see it.
    }
}

FailureReport reportOf(const std::exception_ptr& failure) {
    FailureReport report;
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& calculation) {
        report.kind = calculation.kind();
        report.text = calculation.message();
        report.typedText = calculation.typedText();
    } catch (const std::exception& other) {
        report.text = other.what();
    } catch (...) {
        report.text = kUnknownException;
    }
    // The full-stop rule applies to all three kinds of text alike.
    report.text = withFullStop(report.text);
    return report;
}

std::optional<TextSpan> isolatedSpan(const FailureReport& report) {
    const std::string& text = report.text;
    const auto& span = report.typedText;
    // The length is compared with the room left after offset, so offset + length is never computed
    // and cannot overflow.
    if (!span || span->offset > text.size() || span->length > text.size() - span->offset)
        return std::nullopt;
    if (!needsIsolation(std::string_view(text).substr(span->offset, span->length)))
        return std::nullopt;
    return span;
}

std::string shownText(const FailureReport& report) {
    const std::string& text = report.text;
    const std::optional<TextSpan> span = isolatedSpan(report);
    if (!span)
        return text;
    static constexpr std::string_view kIsolate = "\u2068";
    static constexpr std::string_view kEndOfIsolate = "\u2069";
    std::string shown;
    shown.reserve(text.size() + kIsolate.size() + kEndOfIsolate.size());
    shown.append(text, 0, span->offset);
    shown.append(kIsolate);
    shown.append(text, span->offset, span->length);
    shown.append(kEndOfIsolate);
    shown.append(text, span->offset + span->length);
    return shown;
}

}  // namespace vrel::forms
