/*
 * Binds HandlerGuard to Qt. By default, failures are shown in the error message box. A raised
 * click becomes a real button click run inside the failure carrier.
 */
#include "ui/qt/handler_guard.h"

#include <QAbstractButton>

#include "ui/qt/message_boxes.h"

namespace vrel::qt {

HandlerGuard::HandlerGuard() : HandlerGuard(showErrorMessage) {}

HandlerGuard::HandlerGuard(Reporter reporter) : carrier_(std::move(reporter)) {}

void HandlerGuard::setReporter(Reporter reporter) {
    carrier_.setReporter(std::move(reporter));
}

void HandlerGuard::raiseClick(QAbstractButton& button) {
    // click() emits the button's signals at once, so the clicked handler runs within the carrier's
    // raiseClick and its failure comes back to this caller.
    carrier_.raiseClick([&button] { button.click(); });
}

}  // namespace vrel::qt
