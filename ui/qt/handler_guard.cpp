#include "ui/qt/handler_guard.h"

#include <QAbstractButton>

#include "ui/qt/message_boxes.h"

namespace vrel::qt {

namespace {

forms::FailureCarrier::Reporter inUtf8(HandlerGuard::Reporter reporter) {
    return [reporter = std::move(reporter)](const std::string& text) {
        reporter(QString::fromStdString(text));
    };
}

}  // namespace

HandlerGuard::HandlerGuard() : HandlerGuard(showErrorMessage) {}

HandlerGuard::HandlerGuard(Reporter reporter) : carrier_(inUtf8(std::move(reporter))) {}

void HandlerGuard::setReporter(Reporter reporter) {
    carrier_.setReporter(inUtf8(std::move(reporter)));
}

void HandlerGuard::raiseClick(QAbstractButton& button) {
    carrier_.raiseClick([&button] { button.click(); });
}

}  // namespace vrel::qt
