#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vrel {

// Reads an input field's text as a signed 32-bit integer.
// Accepted: leading spaces (code 32 only), then at most one '-' or '+', then either
//  - hexadecimal after '$', 'x', 'X', "0x" or "0X": at least one digit, at most 8 significant
//    ones (leading zeros are free), read as a 32-bit two's-complement pattern, so "$FFFFFFFF" is
//    -1; a '-' negates that value with wrap-around, so "-$80000000" is -2147483648;
//  - or decimal: one or more digits, any number of leading zeros, within
//    [-2147483648, 2147483647].
// Nothing may follow the last digit. Any other text gives std::nullopt.
std::optional<std::int32_t> parseInteger(std::string_view text);

// As parseInteger, but a text that is not an integer throws Failure::notAnInteger(text).
std::int32_t convertInteger(std::string_view text);

}  // namespace vrel
