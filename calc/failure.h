#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace vrel {

enum class FailureKind {
    NotAnInteger,      // an input field's text is not an integer
    DivisionByZero,    // a non-zero value divided by zero
    InvalidOperation,  // 0 / 0, or a result outside the signed 64-bit range
};

// The one failure type of the calculation: it ends the run in which it is thrown and every run
// that started it. Its message is in French, without the final full stop (see withFullStop).
class Failure : public std::exception {
  public:
    explicit Failure(FailureKind kind, std::string message);

    static Failure notAnInteger(std::string_view text);
    static Failure divisionByZero();
    static Failure invalidOperation();

    FailureKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    FailureKind kind_;
    std::string message_;
};

// The text of an error box: a "." is appended when the message's last byte, compared unsigned,
// is greater than '.'; so after letters, digits and any byte from 0x80 up, but not after '.',
// ' ', ',', '-', ')' or anything else coded below '.'. An empty message is returned as it is.
std::string withFullStop(std::string_view message);

// Where a field's text, as typed, stands in the text of a conversion failure (its message, with
// or without the full stop): its offset and length in bytes. Nothing for any other text. Lets a
// window isolate what the user typed, which may be written right to left, from the French.
struct TextSpan {
    std::size_t offset;
    std::size_t length;
};
std::optional<TextSpan> typedTextIn(std::string_view failureText);

}  // namespace vrel
