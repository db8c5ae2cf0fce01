#pragma once

#include <bit>
#include <cstdint>

namespace vrel {

// A number in the x86 80-bit extended format: sign, 64-bit significand with an explicit leading
// bit, and each addition, multiplication and division rounded to nearest with ties to even.
// It is computed in integer arithmetic, so every compiler and CPU gives the same digits; the
// native long double is 64-bit on some targets and 128-bit on others.
//
// Only the part of the format these formulas reach is modelled: values built from 32-bit
// integers by a few operations stay far inside the exponent range, so there is no overflow,
// underflow, subnormal, infinity or NaN; a zero divisor is reported instead (see divide).
class Extended {
  public:
    constexpr Extended() = default;
    // Exact, as every 32-bit integer is.
    constexpr explicit Extended(std::int32_t value) {
        if (value == 0)
            return;
        const std::uint64_t magnitude = value < 0
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
        const int shift = std::countl_zero(magnitude);
        negative_ = value < 0;
        exponent_ = 63 - shift;
        significand_ = magnitude << shift;
    }

    friend inline Extended operator+(const Extended& a, const Extended& b);
    friend inline Extended operator*(const Extended& a, const Extended& b);

    // a / b. If b is zero, throws Failure::invalidOperation() when a is zero too, else
    // Failure::divisionByZero().
    friend inline Extended divide(const Extended& a, const Extended& b);

    // The value truncated toward zero. Throws Failure::invalidOperation() if the truncated value
    // lies outside [-2^63, 2^63 - 1]; -0.5 gives 0.
    std::int64_t truncateToInt64() const;

    bool isZero() const { return significand_ == 0; }

    // The value is (-1)^negative * significand * 2^(exponent - 63); a non-zero significand has
    // its bit 63 set. Exposed for tests that hold the arithmetic against another implementation.
    bool negative() const { return negative_; }
    std::int32_t exponent() const { return exponent_; }
    std::uint64_t significand() const { return significand_; }
    static constexpr Extended fromParts(bool negative, std::int32_t exponent,
                                        std::uint64_t significand) {
        Extended result;
        result.negative_ = negative;
        if (significand != 0) {
            result.exponent_ = exponent;
            result.significand_ = significand;
        }
        return result;
    }

  private:
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace vrel

// The operators are inline, with the arithmetic, so that the formulas are compiled with them.
#include "calc/extended_arithmetic.h"
