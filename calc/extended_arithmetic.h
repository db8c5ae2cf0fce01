#pragma once

// Extended's arithmetic over a chosen 128-bit integer type, inline so that the formulas are
// compiled with it. Extended's operators use UInt128; the other forms are here so that tests and
// the benchmark can hold the native and the portable forms side by side in one program. Each
// gives the same results.

#include <cstdint>

#include "calc/extended.h"
#include "calc/failure.h"
#include "calc/uint128.h"

namespace vrel {

template <typename Wide>
struct ExtendedArithmetic {
    static Extended add(const Extended& a, const Extended& b);
    static Extended multiply(const Extended& a, const Extended& b);
    // Throws as divide(a, b) does for a zero b.
    static Extended divide(const Extended& a, const Extended& b);
};

namespace detail {

inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// Rounds a 128-bit significand whose leading bit is bit 126 to the 64 bits 126..63, to nearest
// with ties to even; bit 0 may hold the sticky bit of shifted-out ones.
// The dropped bits 62..0 all lie in the low half.
template <typename Wide>
Extended roundBit126(bool negative, std::int32_t exponent, const Wide& value) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 62;
    constexpr std::uint64_t kDropped = (std::uint64_t{1} << 63) - 1;
    std::uint64_t significand = (value.high() << 1) | (value.low() >> 63);
    const std::uint64_t dropped = value.low() & kDropped;
    if (dropped > kHalf || (dropped == kHalf && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kLeadingBit;
            ++exponent;
        }
    }
    return Extended::fromParts(negative, exponent, significand);
}

inline bool magnitudeLess(const Extended& a, const Extended& b) {
    if (a.exponent() != b.exponent())
        return a.exponent() < b.exponent();
    return a.significand() < b.significand();
}

}  // namespace detail

template <typename Wide>
inline Extended ExtendedArithmetic<Wide>::add(const Extended& a, const Extended& b) {
    if (b.isZero())
        return a.isZero() ? Extended::fromParts(a.negative() && b.negative(), 0, 0) : a;
    if (a.isZero())
        return b;
    const Extended& larger = detail::magnitudeLess(a, b) ? b : a;
    const Extended& smaller = detail::magnitudeLess(a, b) ? a : b;

    const Wide top = Wide{larger.significand()} << 63;
    const std::int32_t gap = larger.exponent() - smaller.exponent();
    Wide bottom = Wide{smaller.significand()} << 63;
    if (gap >= 127) {
        bottom = 1;
    } else if (gap > 0) {
        // Bits 62..0 of bottom are zero: a shift drops ones only past 63 places, the low
        // gap - 63 bits of the significand, which then become the sticky bit.
        const bool dropsOnes = gap > 63 && (smaller.significand() << (127 - gap)) != 0;
        bottom = (bottom >> gap) | Wide{dropsOnes ? 1u : 0u};
    }

    std::int32_t exponent = larger.exponent();
    Wide sum;
    if (larger.negative() == smaller.negative()) {
        sum = top + bottom;
        if ((sum.high() >> 63) != 0) {
            sum = (sum >> 1) | (sum & 1);
            ++exponent;
        }
    } else {
        sum = top - bottom;
        if (sum == Wide{0})
            return Extended();
        const int shift = sum.countlZero() - 1;
        sum = sum << shift;
        exponent -= shift;
    }
    return detail::roundBit126(larger.negative(), exponent, sum);
}

template <typename Wide>
inline Extended ExtendedArithmetic<Wide>::multiply(const Extended& a, const Extended& b) {
    const bool negative = a.negative() != b.negative();
    if (a.isZero() || b.isZero())
        return Extended::fromParts(negative, 0, 0);
    Wide product = Wide::product(a.significand(), b.significand());
    std::int32_t exponent = a.exponent() + b.exponent();
    if ((product.high() >> 63) != 0) {
        ++exponent;
    } else {
        product = product << 1;
    }
    // Leading bit now at 127; keep the dropped low bit as sticky while moving it to 126.
    return detail::roundBit126(negative, exponent, (product >> 1) | (product & 1));
}

template <typename Wide>
inline Extended ExtendedArithmetic<Wide>::divide(const Extended& a, const Extended& b) {
    if (b.isZero())
        throw a.isZero() ? Failure::invalidOperation() : Failure::divisionByZero();
    const bool negative = a.negative() != b.negative();
    if (a.isZero())
        return Extended::fromParts(negative, 0, 0);

    // Scale the dividend so that the quotient lies in [2^63, 2^64); its high half is then below
    // the divisor, as the 128-by-64 division requires.
    const bool atLeastOne = a.significand() >= b.significand();
    const Wide dividend = Wide{a.significand()} << (atLeastOne ? 63 : 64);
    std::int32_t exponent = a.exponent() - b.exponent() - (atLeastOne ? 0 : 1);
    auto [quotient, remainder] = dividend.divideBy(b.significand());

    const std::uint64_t rest = b.significand() - remainder;  // remainder vs half the divisor
    if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) {
        if (++quotient == 0) {
            quotient = detail::kLeadingBit;
            ++exponent;
        }
    }
    return Extended::fromParts(negative, exponent, quotient);
}

inline Extended operator+(const Extended& a, const Extended& b) {
    return ExtendedArithmetic<UInt128>::add(a, b);
}

inline Extended operator*(const Extended& a, const Extended& b) {
    return ExtendedArithmetic<UInt128>::multiply(a, b);
}

inline Extended divide(const Extended& a, const Extended& b) {
    return ExtendedArithmetic<UInt128>::divide(a, b);
}

}  // namespace vrel
