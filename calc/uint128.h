#pragma once

// Unsigned 128-bit integers for the significand products and dividends of Extended, with only
// the operations it needs. Three forms give the same values:
// - NativeUInt128: the compiler's unsigned __int128 (GCC and Clang on 64-bit targets), with the
//   128-by-64 division done by the x86-64 divq instruction where there is one, since the
//   compiler would call a general 128-by-128 division instead;
// - PortableUInt128: two 64-bit halves; the product is formed from 32-bit halves and the
//   division is schoolbook long division on 32-bit digits, so it builds for any target. Under
//   MSVC on x64 the product and the division use the _umul128 and _udiv128 intrinsics instead.
//   No MSVC is at hand where this is built and tested, so that branch is kept to the documented
//   signatures of those intrinsics and is compiled by nobody here.
// - UInt128: the one Extended uses, native where the compiler has it unless
//   VREL_PORTABLE_UINT128 is defined (a build option, so that the portable form is tested on
//   64-bit hosts too).

#include <bit>
#include <compare>
#include <cstdint>

#if defined(_MSC_VER) && defined(_M_X64) && !defined(__clang__)
#include <intrin.h>
#define VREL_UINT128_MSVC_INTRINSICS 1
#endif

namespace vrel {

// The quotient and remainder of a 128-bit dividend by a 64-bit divisor.
struct QuotientRemainder64 {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

class PortableUInt128 {
  public:
    constexpr PortableUInt128() = default;
    constexpr PortableUInt128(std::uint64_t value) : low_(value) {}  // NOLINT: like the native one
    constexpr PortableUInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    // a * b, exactly.
    static PortableUInt128 product(std::uint64_t a, std::uint64_t b) {
#if defined(VREL_UINT128_MSVC_INTRINSICS)
        std::uint64_t high;
        const std::uint64_t low = _umul128(a, b, &high);
        return {high, low};
#else
        constexpr std::uint64_t kDigit = 0xFFFFFFFF;
        const std::uint64_t a0 = a & kDigit, a1 = a >> 32, b0 = b & kDigit, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // At most 3 * (2^32 - 1): no carry is lost.
        const std::uint64_t middle = (p00 >> 32) + (p01 & kDigit) + (p10 & kDigit);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kDigit)};
#endif
    }

    // This value divided by divisor. The quotient must fit in 64 bits: requires
    // high() < divisor (so divisor is not zero).
    QuotientRemainder64 divideBy(std::uint64_t divisor) const {
#if defined(VREL_UINT128_MSVC_INTRINSICS)
        std::uint64_t remainder;
        const std::uint64_t quotient = _udiv128(high_, low_, divisor, &remainder);
        return {quotient, remainder};
#else
        return longDivision(divisor);
#endif
    }

    // Shifts by 0 to 127 places.
    friend constexpr PortableUInt128 operator<<(const PortableUInt128& x, int places) {
        if (places == 0)
            return x;
        if (places >= 64)
            return {x.low_ << (places - 64), 0};
        return {(x.high_ << places) | (x.low_ >> (64 - places)), x.low_ << places};
    }
    friend constexpr PortableUInt128 operator>>(const PortableUInt128& x, int places) {
        if (places == 0)
            return x;
        if (places >= 64)
            return {0, x.high_ >> (places - 64)};
        return {x.high_ >> places, (x.low_ >> places) | (x.high_ << (64 - places))};
    }
    friend constexpr PortableUInt128 operator|(const PortableUInt128& a, const PortableUInt128& b) {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    friend constexpr PortableUInt128 operator&(const PortableUInt128& a, const PortableUInt128& b) {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    // Modulo 2^128, as the native type.
    friend constexpr PortableUInt128 operator+(const PortableUInt128& a, const PortableUInt128& b) {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr PortableUInt128 operator-(const PortableUInt128& a, const PortableUInt128& b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    friend constexpr bool operator==(const PortableUInt128&, const PortableUInt128&) = default;
    friend constexpr std::strong_ordering operator<=>(const PortableUInt128& a,
                                                      const PortableUInt128& b) {
        if (a.high_ != b.high_)
            return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

    // The number of leading zero bits, 128 for zero.
    constexpr int countlZero() const {
        return high_ != 0 ? std::countl_zero(high_) : 64 + std::countl_zero(low_);
    }

  private:
    // Long division in base 2^32 after normalising the divisor so that its top bit is set: each
    // of the two quotient digits is estimated from the top digits and corrected (at most twice).
    QuotientRemainder64 longDivision(std::uint64_t divisor) const {
        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        constexpr std::uint64_t kDigit = kBase - 1;
        const int shift = std::countl_zero(divisor);
        const std::uint64_t d = divisor << shift;
        const std::uint64_t d1 = d >> 32, d0 = d & kDigit;
        // The normalised dividend as one 64-bit top part and two 32-bit digits.
        const std::uint64_t top = shift == 0 ? high_ : (high_ << shift) | (low_ >> (64 - shift));
        const std::uint64_t rest = low_ << shift;
        const std::uint64_t n1 = rest >> 32, n0 = rest & kDigit;

        // top < d: the quotient digit q of (top * 2^32 + next) / d is below 2^32.
        const auto quotientDigit = [&](std::uint64_t high, std::uint64_t next) {
            std::uint64_t q = high / d1;
            std::uint64_t remainderEstimate = high - q * d1;
            while (q >= kBase || q * d0 > ((remainderEstimate << 32) | next)) {
                --q;
                remainderEstimate += d1;
                if (remainderEstimate >= kBase)
                    break;
            }
            return q;
        };
        const std::uint64_t q1 = quotientDigit(top, n1);
        // Wraps modulo 2^64 to the true value, which is below d.
        const std::uint64_t middle = (top << 32) + n1 - q1 * d;
        const std::uint64_t q0 = quotientDigit(middle, n0);
        const std::uint64_t remainder = (middle << 32) + n0 - q0 * d;
        return {(q1 << 32) | q0, remainder >> shift};
    }

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)
#define VREL_HAVE_NATIVE_UINT128 1

class NativeUInt128 {
    __extension__ typedef unsigned __int128 Value;

  public:
    constexpr NativeUInt128() = default;
    constexpr NativeUInt128(std::uint64_t value) : value_(value) {}  // NOLINT: an integer widens
    constexpr NativeUInt128(std::uint64_t high, std::uint64_t low)
        : value_((Value{high} << 64) | low) {}

    constexpr std::uint64_t high() const { return static_cast<std::uint64_t>(value_ >> 64); }
    constexpr std::uint64_t low() const { return static_cast<std::uint64_t>(value_); }

    static NativeUInt128 product(std::uint64_t a, std::uint64_t b) {
        return fromValue(Value{a} * b);
    }

    // Requires high() < divisor.
    QuotientRemainder64 divideBy(std::uint64_t divisor) const {
#if defined(__x86_64__)
        std::uint64_t quotient, remainder;
        __asm__("divq %4"
                : "=a"(quotient), "=d"(remainder)
                : "a"(low()), "d"(high()), "rm"(divisor));
        return {quotient, remainder};
#else
        return {static_cast<std::uint64_t>(value_ / divisor),
                static_cast<std::uint64_t>(value_ % divisor)};
#endif
    }

    friend constexpr NativeUInt128 operator<<(const NativeUInt128& x, int places) {
        return fromValue(x.value_ << places);
    }
    friend constexpr NativeUInt128 operator>>(const NativeUInt128& x, int places) {
        return fromValue(x.value_ >> places);
    }
    friend constexpr NativeUInt128 operator|(const NativeUInt128& a, const NativeUInt128& b) {
        return fromValue(a.value_ | b.value_);
    }
    friend constexpr NativeUInt128 operator&(const NativeUInt128& a, const NativeUInt128& b) {
        return fromValue(a.value_ & b.value_);
    }
    friend constexpr NativeUInt128 operator+(const NativeUInt128& a, const NativeUInt128& b) {
        return fromValue(a.value_ + b.value_);
    }
    friend constexpr NativeUInt128 operator-(const NativeUInt128& a, const NativeUInt128& b) {
        return fromValue(a.value_ - b.value_);
    }
    friend constexpr bool operator==(const NativeUInt128&, const NativeUInt128&) = default;
    friend constexpr std::strong_ordering operator<=>(const NativeUInt128& a,
                                                      const NativeUInt128& b) {
        return a.value_ <=> b.value_;
    }

    constexpr int countlZero() const {
        return high() != 0 ? std::countl_zero(high()) : 64 + std::countl_zero(low());
    }

  private:
    static constexpr NativeUInt128 fromValue(Value value) {
        NativeUInt128 result;
        result.value_ = value;
        return result;
    }

    Value value_ = 0;
};
#endif

#if defined(VREL_HAVE_NATIVE_UINT128) && !defined(VREL_PORTABLE_UINT128)
using UInt128 = NativeUInt128;
#else
using UInt128 = PortableUInt128;
#endif

}  // namespace vrel
