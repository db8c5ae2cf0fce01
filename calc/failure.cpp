/*
 * Builds the three French failures that the calculation throws, and the text of an error box with
 * its closing full stop. notAnInteger quotes the typed text between apostrophes and records where
 * that text lies in the message.
 */
#include "calc/failure.h"

#include <utility>

namespace vrel {

namespace {

constexpr std::string_view kNotAnIntegerTail = "' n'est pas une valeur entière correcte";

}  // namespace

Failure::Failure(FailureKind kind, std::string message, std::optional<TextSpan> typedText)
    : kind_(kind), message_(std::move(message)), typedText_(typedText) {}

Failure Failure::notAnInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 48);
    message += '\'';
    message += text;
    message += kNotAnIntegerTail;
    // The typed text starts at byte 1, right after the opening apostrophe, so "12a" gives the span
    // {1, 3}.
    return Failure(FailureKind::NotAnInteger, std::move(message), TextSpan{1, text.size()});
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
