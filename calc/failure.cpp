#include "calc/failure.h"

#include <utility>

namespace vrel {

namespace {

constexpr std::string_view kNotAnIntegerTail = "' n'est pas une valeur entière correcte";

}  // namespace

Failure::Failure(FailureKind kind, std::string message)
    : kind_(kind), message_(std::move(message)) {}

Failure Failure::notAnInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 48);
    message += '\'';
    message += text;
    message += kNotAnIntegerTail;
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

std::optional<TextSpan> typedTextIn(std::string_view failureText) {
    // The tail is found from the end: the typed text may hold anything, the tail itself too.
    std::string_view rest = failureText;
    if (rest.ends_with('.'))
        rest.remove_suffix(1);
    if (!rest.starts_with('\'') || !rest.ends_with(kNotAnIntegerTail) ||
        rest.size() < 1 + kNotAnIntegerTail.size())
        return std::nullopt;
    return TextSpan{1, rest.size() - 1 - kNotAnIntegerTail.size()};
}

}  // namespace vrel
