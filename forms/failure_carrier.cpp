#include "forms/failure_carrier.h"

#include "calc/failure.h"

namespace vrel::forms {

void FailureCarrier::raiseClick(const std::function<void()>& raise) {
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
    if (carried_)
        std::rethrow_exception(std::exchange(carried_, nullptr));
}

void FailureCarrier::failed(std::exception_ptr failure) noexcept {
    if (raisedClicks_ > 0) {
        carried_ = std::move(failure);
        return;
    }
    try {
        if (reporter_)
            reporter_(failureText(failure));
    } catch (...) {
        // A reporter that cannot report has nowhere left to go; the toolkit must not see it.
    }
}

std::string failureText(const std::exception_ptr& failure) {
    std::string message;
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& calculation) {
        message = calculation.message();
    } catch (const std::exception& other) {
        message = other.what();
    } catch (...) {
        message = "Exception inconnue";
    }
    return withFullStop(message);
}

}  // namespace vrel::forms
