/*
 * Parses input-field text as a 32-bit integer. parseInteger strips leading spaces and one sign,
 * then sends text with a '$', 'x', 'X', "0x" or "0X" prefix to the hexadecimal reader and anything
 * else to the decimal reader. Each reader rejects empty digits and any stray character.
 * convertInteger turns a rejection into a Failure that quotes the whole text.
 */
#include "calc/integer_text.h"

#include "calc/failure.h"

namespace vrel {
namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseHexadecimal(std::string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significantDigits = 0;
    for (char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        // Leading zeros are skipped before counting, so "$000000001" still has only one
        // significant digit.
        if (pattern == 0 && digit == 0)
            continue;
        if (++significantDigits > 8)
            return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    // Negation wraps modulo 2^32: "-$1" gives the pattern FFFFFFFF, which is -1, and "-$FFFFFFFF"
    // gives 1.
    if (negative)
        pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> parseDecimal(std::string_view digits, bool negative) {
    if (digits.empty())
        return std::nullopt;
    // A minus sign allows one more unit of magnitude. Checking after each digit keeps magnitude at
    // most 10 * 2^31 + 9, far inside 64 bits.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    if (!rest.empty() && (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X')) {
        return parseHexadecimal(rest.substr(1), negative);
    }
    // "0x" is tested after the one-character prefixes; a lone "0" falls through to decimal.
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        return parseHexadecimal(rest.substr(2), negative);
    }
    return parseDecimal(rest, negative);
}

std::int32_t convertInteger(std::string_view text) {
    if (const auto value = parseInteger(text))
        return *value;
    throw Failure::notAnInteger(text);
}

}  // namespace vrel
