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

// Where a field's text, as typed, stands in a message: its offset and length in bytes. Lets a
// window isolate what the user typed, which may be written right to left, from the French.
struct TextSpan {
    std::size_t offset;
    std::size_t length;
    friend constexpr bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The one failure type of the calculation: it ends the run in which it is thrown and every run
// that started it. Its message is in French, without the final full stop (see withFullStop).
class Failure : public std::exception {
  public:
    static Failure notAnInteger(std::string_view text);
    static Failure divisionByZero();
    static Failure invalidOperation();

    FailureKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    // Where the text that failed to convert lies in message(), and so in its text with the full
    // stop; nothing for a failure that quotes no typed text.
    const std::optional<TextSpan>& typedText() const noexcept { return typedText_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    Failure(FailureKind kind, std::string message, std::optional<TextSpan> typedText = {});

    FailureKind kind_;
    std::string message_;
    std::optional<TextSpan> typedText_;
};

// The text of an error box: a "." is appended when the message's last byte, compared unsigned,
// is greater than '.'; so after letters, digits and any byte from 0x80 up, but not after '.',
// ' ', ',', '-', ')' or anything else coded below '.'. An empty message is returned as it is.
std::string withFullStop(std::string_view message);

}  // namespace vrel
