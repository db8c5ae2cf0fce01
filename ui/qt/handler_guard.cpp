#include "handler_guard.h"

#include <QAbstractButton>

#include "failure.h"
#include "message_boxes.h"

namespace vrel::ui {

HandlerGuard::HandlerGuard() : HandlerGuard(showErrorMessage) {}

HandlerGuard::HandlerGuard(Reporter reporter) : reporter_(std::move(reporter)) {}

void HandlerGuard::raiseClick(QAbstractButton& button) {
    ++raisedClicks_;
    button.click();
    --raisedClicks_;
    if (carried_)
        std::rethrow_exception(std::exchange(carried_, nullptr));
}

void HandlerGuard::failed(std::exception_ptr failure) noexcept {
    if (raisedClicks_ > 0) {
        carried_ = std::move(failure);
        return;
    }
    try {
        reporter_(failureText(failure));
    } catch (...) {
        // A reporter that cannot report has nowhere left to go; Qt must not see it.
    }
}

QString failureText(const std::exception_ptr& failure) {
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
    return QString::fromStdString(withFullStop(message));
}

}  // namespace vrel::ui
