#include "failure.h"

#include <utility>

namespace vrel {

Failure::Failure(FailureKind kind, std::string message)
    : kind_(kind), message_(std::move(message)) {}

Failure Failure::notAnInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 48);
    message += '\'';
    message += text;
    message += "' n'est pas une valeur entière correcte";
    return Failure(FailureKind::NotAnInteger, std::move(message));
}

Failure Failure::divisionByZero() {
    return Failure(FailureKind::DivisionByZero, "Division par zéro en virgule flottante");
}

Failure Failure::invalidOperation() {
    return Failure(FailureKind::InvalidOperation, "Opération en virgule flottante incorrecte");
}

std::string withFullStop(std::string_view message) {
    std::string text(message);
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

}  // namespace vrel
