// Both 128-bit forms on edge and random operands. Every target checks the defining identities
// (product and quotient with remainder recombine to the dividend); where the compiler has
// unsigned __int128, each result is also compared with it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/character_sheets.h"
#include "calc/uint128.h"

namespace vrel {
namespace {

constexpr std::uint64_t kOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Operands that put a carry or a borrow at every 32-bit limb boundary, and random ones.
std::vector<std::uint64_t> operands() {
    std::vector<std::uint64_t> values{0,
                                      1,
                                      2,
                                      0xFFFFFFFF,
                                      std::uint64_t{1} << 32,
                                      (std::uint64_t{1} << 32) + 1,
                                      0xFFFFFFFF00000000,
                                      0x00000000FFFFFFFF,
                                      0x80000000FFFFFFFF,
                                      kTop - 1,
                                      kTop,
                                      kTop + 1,
                                      kOnes - 1,
                                      kOnes};
    testing::SplitMix64 bits(128);
    for (int n = 0; n < 40; ++n) values.push_back(bits() >> (bits() % 64));
    return values;
}

// Divisors for which the estimated quotient digits overshoot (a small top digit with a large
// second digit) or that sit just above a power of two, then random ones of every width.
std::vector<std::uint64_t> divisors() {
    std::vector<std::uint64_t> values{1,
                                      2,
                                      3,
                                      0xFFFFFFFF,
                                      (std::uint64_t{1} << 32) + 1,
                                      (std::uint64_t{1} << 32) + 2,
                                      0x80000000FFFFFFFF,
                                      0x80000001FFFFFFFE,
                                      0x8000000080000000,
                                      0x00000001FFFFFFFF,
                                      kTop,
                                      kTop + 1,
                                      kOnes - 1,
                                      kOnes};
    testing::SplitMix64 bits(6432);
    for (int n = 0; n < 200; ++n) {
        const std::uint64_t d = bits() >> (bits() % 64);
        values.push_back(d == 0 ? 1 : d);
    }
    return values;
}

template <typename Wide>
class UInt128Test : public ::testing::Test {};

#if defined(VREL_HAVE_NATIVE_UINT128)
using Forms = ::testing::Types<PortableUInt128, NativeUInt128>;
__extension__ typedef unsigned __int128 Reference;

template <typename Wide>
Reference asReference(const Wide& x) {
    return (Reference{x.high()} << 64) | x.low();
}
#else
using Forms = ::testing::Types<PortableUInt128>;
#endif
TYPED_TEST_SUITE(UInt128Test, Forms);

TYPED_TEST(UInt128Test, ProductsAreExact) {
    using Wide = TypeParam;
    for (const std::uint64_t a : operands()) {
        for (const std::uint64_t b : operands()) {
            const Wide product = Wide::product(a, b);
            // a * b = (a * (b >> 32)) * 2^32 + a * (b & 0xFFFFFFFF), each part from the form itself
            // on a narrower operand, and the low half always agrees with plain 64-bit wrapping.
            EXPECT_EQ(product.low(), a * b) << a << " * " << b;
            const Wide recombined =
                (Wide::product(a, b >> 32) << 32) + Wide::product(a, b & 0xFFFFFFFF);
            EXPECT_EQ(product, recombined) << a << " * " << b;
#if defined(VREL_HAVE_NATIVE_UINT128)
            EXPECT_EQ(asReference(product), Reference{a} * b) << a << " * " << b;
#endif
        }
    }
}

TYPED_TEST(UInt128Test, QuotientAndRemainderRecombineToTheDividend) {
    using Wide = TypeParam;
    testing::SplitMix64 bits(1332);
    for (const std::uint64_t divisor : divisors()) {
        // The largest quotients (high half one below the divisor), zero, and random ones, each
        // with remainders at both ends of their range.
        const std::uint64_t remainders[] = {0, divisor - 1, bits() % divisor};
        const std::uint64_t quotients[] = {kOnes, 0, 1, bits(), bits() >> 32, kTop};
        for (const std::uint64_t quotient : quotients) {
            for (const std::uint64_t remainder : remainders) {
                const Wide dividend = Wide::product(quotient, divisor) + Wide{remainder};
                const auto [q, r] = dividend.divideBy(divisor);
                EXPECT_EQ(q, quotient)
                    << dividend.high() << ':' << dividend.low() << " / " << divisor;
                EXPECT_EQ(r, remainder)
                    << dividend.high() << ':' << dividend.low() << " / " << divisor;
#if defined(VREL_HAVE_NATIVE_UINT128)
                const Reference n = asReference(dividend);
                EXPECT_EQ(Reference{q}, n / divisor);
                EXPECT_EQ(Reference{r}, n % divisor);
#endif
            }
        }
    }
}

TYPED_TEST(UInt128Test, ShiftsAddsAndComparisonsCarryAcrossTheHalves) {
    using Wide = TypeParam;
    const Wide values[] = {Wide{0},
                           Wide{1},
                           Wide{kOnes},
                           Wide{1, 0},
                           Wide{kOnes, kOnes},
                           Wide{kTop, 0},
                           Wide{0x0123456789ABCDEF, 0xFEDCBA9876543210}};
    for (const Wide& x : values) {
        for (const int places : {0, 1, 31, 32, 63, 64, 65, 100, 127}) {
            const Wide left = x << places;
            const Wide right = x >> places;
            // A shift moves bits from one half into the other: check it against its inverse.
            EXPECT_EQ((left >> places) << places, left) << places;
            EXPECT_EQ((right << places) >> places, right) << places;
#if defined(VREL_HAVE_NATIVE_UINT128)
            EXPECT_EQ(asReference(left), asReference(x) << places) << places;
            EXPECT_EQ(asReference(right), asReference(x) >> places) << places;
#endif
        }
        for (const Wide& y : values) {
            EXPECT_EQ((x + y) - y, x);
            EXPECT_EQ(x < y, x.high() < y.high() || (x.high() == y.high() && x.low() < y.low()));
            EXPECT_EQ((x | y) & x, x);
#if defined(VREL_HAVE_NATIVE_UINT128)
            EXPECT_EQ(asReference(x + y), asReference(x) + asReference(y));
            EXPECT_EQ(asReference(x - y), asReference(x) - asReference(y));
            EXPECT_EQ(asReference(x & y), asReference(x) & asReference(y));
#endif
        }
    }
    EXPECT_EQ(Wide{kOnes} + Wide{1}, (Wide{1, 0}));
    EXPECT_EQ((Wide{1, 0}) - Wide{1}, Wide{kOnes});
    EXPECT_EQ(Wide{0}.countlZero(), 128);
    EXPECT_EQ(Wide{1}.countlZero(), 127);
    EXPECT_EQ((Wide{1, 0}).countlZero(), 63);
    EXPECT_EQ((Wide{kTop, 0}).countlZero(), 0);
}

}  // namespace
}  // namespace vrel
