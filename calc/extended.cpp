#include "extended.h"

#include <bit>
#include <limits>

#include "extended_arithmetic.h"
#include "failure.h"

namespace vrel {
namespace {

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// Rounds a 128-bit significand whose leading bit is bit 126 to the 64 bits 126..63, to nearest
// with ties to even; bit 0 may hold the sticky bit of shifted-out ones.
template <typename Wide>
Extended roundBit126(bool negative, std::int32_t exponent, Wide value) {
    constexpr Wide kHalf = Wide{1} << 62;
    constexpr Wide kDropped = Wide{0, (std::uint64_t{1} << 63) - 1};
    auto significand = (value >> 63).low();
    const Wide dropped = value & kDropped;
    if (dropped > kHalf || (dropped == kHalf && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kLeadingBit;
            ++exponent;
        }
    }
    return Extended::fromParts(negative, exponent, significand);
}

bool magnitudeLess(const Extended& a, const Extended& b) {
    if (a.exponent() != b.exponent())
        return a.exponent() < b.exponent();
    return a.significand() < b.significand();
}

}  // namespace

Extended::Extended(std::int32_t value) {
    if (value == 0)
        return;
    negative_ = value < 0;
    const std::uint64_t magnitude = negative_ ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    exponent_ = 63 - shift;
}

Extended Extended::fromParts(bool negative, std::int32_t exponent, std::uint64_t significand) {
    Extended result;
    result.negative_ = negative;
    if (significand != 0) {
        result.exponent_ = exponent;
        result.significand_ = significand;
    }
    return result;
}

template <typename Wide>
Extended ExtendedArithmetic<Wide>::add(const Extended& a, const Extended& b) {
    if (b.isZero())
        return a.isZero() ? Extended::fromParts(a.negative() && b.negative(), 0, 0) : a;
    if (a.isZero())
        return b;
    const Extended& larger = magnitudeLess(a, b) ? b : a;
    const Extended& smaller = magnitudeLess(a, b) ? a : b;

    const Wide top = Wide{larger.significand()} << 63;
    const std::int32_t gap = larger.exponent() - smaller.exponent();
    Wide bottom = Wide{smaller.significand()} << 63;
    if (gap >= 127) {
        bottom = 1;
    } else if (gap > 0) {
        const Wide shifted = bottom >> gap;
        bottom = shifted | Wide{(shifted << gap) != bottom ? 1u : 0u};
    }

    std::int32_t exponent = larger.exponent();
    Wide sum;
    if (larger.negative() == smaller.negative()) {
        sum = top + bottom;
        if ((sum >> 127) != Wide{0}) {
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
    return roundBit126(larger.negative(), exponent, sum);
}

template <typename Wide>
Extended ExtendedArithmetic<Wide>::multiply(const Extended& a, const Extended& b) {
    const bool negative = a.negative() != b.negative();
    if (a.isZero() || b.isZero())
        return Extended::fromParts(negative, 0, 0);
    Wide product = Wide::product(a.significand(), b.significand());
    std::int32_t exponent = a.exponent() + b.exponent();
    if ((product >> 127) != Wide{0}) {
        ++exponent;
    } else {
        product = product << 1;
    }
    // Leading bit now at 127; keep the dropped low bit as sticky while moving it to 126.
    return roundBit126(negative, exponent, (product >> 1) | (product & 1));
}

template <typename Wide>
Extended ExtendedArithmetic<Wide>::divide(const Extended& a, const Extended& b) {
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
            quotient = kLeadingBit;
            ++exponent;
        }
    }
    return Extended::fromParts(negative, exponent, quotient);
}

template struct ExtendedArithmetic<PortableUInt128>;
#if defined(VREL_HAVE_NATIVE_UINT128)
template struct ExtendedArithmetic<NativeUInt128>;
#endif

Extended operator+(const Extended& a, const Extended& b) {
    return ExtendedArithmetic<UInt128>::add(a, b);
}

Extended operator*(const Extended& a, const Extended& b) {
    return ExtendedArithmetic<UInt128>::multiply(a, b);
}

Extended divide(const Extended& a, const Extended& b) {
    return ExtendedArithmetic<UInt128>::divide(a, b);
}

std::int64_t Extended::truncateToInt64() const {
    if (isZero() || exponent_ < 0)
        return 0;
    if (exponent_ >= 63) {
        if (negative_ && exponent_ == 63 && significand_ == kLeadingBit) {
            return std::numeric_limits<std::int64_t>::min();
        }
        throw Failure::invalidOperation();
    }
    const auto magnitude = static_cast<std::int64_t>(significand_ >> (63 - exponent_));
    return negative_ ? -magnitude : magnitude;
}

}  // namespace vrel
