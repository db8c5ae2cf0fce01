/*
 * Checks the spell damage formulas against known results. Each case finds a spell by display name,
 * turns power and resistance into a ratio with powerRatio, evaluates the spell with the given
 * statistics, and compares the {minimum, maximum} Damage pair or the FailureKind thrown. The cases
 * cover the default table, rounding as the 80-bit extended format rounds, signs, wrapping of the
 * level, zero divisors, and the 64-bit limits of Extended truncation. failureFrom turns a thrown
 * Failure into an optional kind so EXPECT_EQ can compare it.
 */
#include "calc/formulas.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/failure.h"
#include "tests/expectations/results.h"

namespace vrel {
namespace {

// Linear search over kSpells with exact, case-sensitive name matching; the first match wins.
const Spell& spellNamed(std::string_view name) {
    for (const Spell& spell : kSpells) {
        if (spell.displayName == name)
            return spell;
    }
    // invalid_argument is not a Failure, so failureFrom does not catch it and the test errors out
    // instead of reporting a kind.
    throw std::invalid_argument("no spell named " + std::string(name));
}

Damage damageOf(std::string_view name, Statistics statistics, std::int32_t power,
                std::int32_t resistance) {
    // Any Failure from powerRatio or evaluateSpell reaches the caller unchanged.
    return evaluateSpell(spellNamed(name), statistics, powerRatio(power, resistance));
}

// The kind of Failure that evaluate() throws, or nullopt when it throws none.
template <class Evaluation>
std::optional<FailureKind> failureFrom(Evaluation evaluate) {
    // Only Failure is caught; any other exception still propagates out of the test body.
    try {
        evaluate();
    } catch (const Failure& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

// The third field is the level that the later cases vary, so these defaults use level 1.
constexpr Statistics kDefaultStatistics{25, 25, 1};

// power and resistance go to powerRatio, and expected holds the {minimum, maximum} pair.
struct SpellCase {
    std::string_view name;
    Statistics statistics;
    std::int32_t power, resistance;
    Damage expected;
};

TEST(Formulas, DefaultInputsGiveTheTableColumns) {
    for (const expectations::SpellRow& row : expectations::kSpellRows) {
        // The expectation table stores text, so each bound is compared through to_string; every
        // row's name must exist in kSpells.
        const Damage damage = damageOf(row.displayName, kDefaultStatistics, 100, 100);
        EXPECT_EQ(std::to_string(damage.minimum), row.defaultMinimum) << row.displayName;
        EXPECT_EQ(std::to_string(damage.maximum), row.defaultMaximum) << row.displayName;
    }
}

// Inputs where exact arithmetic, double precision and the 80-bit format disagree; each expected
// pair is what the 80-bit format gives.
TEST(Formulas, RoundsAsTheExtendedFormatDoes) {
    const SpellCase cases[] = {
        {"Fire Bolt", {16, 0, 0}, 100, 70, {47, 109}},    // exact maximum 110, double 110
        {"Fireball", {7, 0, 0}, 100, 70, {54, 127}},      // exact minimum 55
        {"Dust devil", {87, 39, 0}, 100, 100, {9, 25}},   // exact and double minimum 10
        {"Dust devil", {96, 30, 0}, 100, 100, {10, 25}},  // double minimum 9
        {"Meteor", {56, 0, 0}, 100, 29, {462, 1000}},     // double maximum 999
        {"Turn undead", {0, 48, 1}, 100, 5, {741, 960}},  // double maximum 959
        {"Ice shard", {1, 0, 0}, 100, 3, {468, 1134}},    // exact maximum 1135
        {"Glacier", {1, 0, 0}, 100, 3, {2169, 4536}},     // exact minimum 2170
    };
    for (const auto& c : cases) {
        EXPECT_EQ(damageOf(c.name, c.statistics, c.power, c.resistance), c.expected) << c.name;
    }
}

TEST(Formulas, SignsLevelsAndWideResults) {
    // The wrapped-level case builds its expected pair by evaluating level -1, so it checks only
    // that both levels agree: 2 × 2147483647 wraps to -2 in 32 bits, and -2 + 20 = 18, the same as
    // 2 × -1 + 20.
    const SpellCase cases[] = {
        {"Fire dart", {25, 0, 0}, -100, 100, {-8, -24}},  // toward zero, not toward -infinity
        {"Mana Burst", {0, 0, 0}, 0, 1, {34, 59}},        // a ratio of 0 takes no part
        {"Mana Burst", {-26, 0, 0}, 0, 1, {32, 57}},
        {"Mana Burst", {-775, 0, 0}, 0, 1, {-25, 0}},  // -0.6 shows as 0
        {"Turn undead", {0, 25, 100}, 100, 100, {1, 2}},
        {"Turn undead", {0, 100, 1}, 100, 100, {92, 114}},
        {"Turn undead", {0, 25, -9}, 100, 100, {194, 257}},  // 2L + 20 = 2
        {"Turn undead",
         {0, 25, 2147483647},
         100,
         100,  // 2L + 20 wraps to 18, as L = -1
         evaluateSpell(spellNamed("Turn undead"), {0, 25, -1}, powerRatio(100, 100))},
        {"Meteor", {2147483647, 0, 0}, 2147483647, 1, {658812558316142466, 658812893323591398}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(damageOf(c.name, c.statistics, c.power, c.resistance), c.expected) << c.name;
    }
    // With power 0 against a negative resistance, every Fire spell must give exactly {0, 0}.
    for (const Spell& spell : spellsOf(School::Fire)) {
        EXPECT_EQ(evaluateSpell(spell, {25, 0, 0}, powerRatio(0, -100)), (Damage{0, 0}))
            << spell.displayName;
    }
}

TEST(Formulas, ZeroDivisorsFail) {
    // A nonzero value over zero reports DivisionByZero, while 0 / 0 reports InvalidOperation.
    EXPECT_EQ(failureFrom([] { powerRatio(100, 0); }), FailureKind::DivisionByZero);
    EXPECT_EQ(failureFrom([] { powerRatio(-1, 0); }), FailureKind::DivisionByZero);
    EXPECT_EQ(failureFrom([] { powerRatio(0, 0); }), FailureKind::InvalidOperation);
    // Level -10 makes 2L + 20 zero, and so does 2147483638, since doubling it wraps to -20. With
    // the second statistic also 0, the case fails like powerRatio(0, 0).
    const struct {
        Statistics statistics;
        FailureKind expected;
    } light[] = {
        {{0, 25, -10}, FailureKind::DivisionByZero},
        {{0, 25, 2147483638}, FailureKind::DivisionByZero},  // 2L + 20 wraps to 0
        {{0, 0, -10}, FailureKind::InvalidOperation},
    };
    for (const auto& c : light) {
        EXPECT_EQ(failureFrom([&] { damageOf("Turn undead", c.statistics, 100, 100); }), c.expected)
            << "level " << c.statistics.level;
    }
}

TEST(Formulas, ResultBeyondSixtyFourBitsFailsAfterTheMinimum) {
    // minimum() and maximum() are computed separately. The minimum 9223372036854750720 still fits
    // under 2^63 - 1, so the failure appears only when maximum() is called.
    const SpellFormula formula(spellNamed("Turn undead"), {0, 2147483536, -9}, powerRatio(64, 1));
    EXPECT_EQ(formula.minimum(), 9223372036854750720);
    EXPECT_EQ(failureFrom([&] { formula.maximum(); }), FailureKind::InvalidOperation);
}

TEST(Extended, TruncationAcceptsExactlyTheSixtyFourBitRange) {
    // (-2^31)² is exactly 2^62. Doubling with sign -2 gives -2^63, the int64 minimum, which is
    // accepted; +2 gives 2^63, which is rejected.
    const Extended twoTo62 = Extended(-2147483647 - 1) * Extended(-2147483647 - 1);
    EXPECT_EQ((twoTo62 * Extended(-2)).truncateToInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(failureFrom([&] { (twoTo62 * Extended(2)).truncateToInt64(); }),
              FailureKind::InvalidOperation);
    // 2^63 - 1 needs 63 bits: representable, and the largest accepted value.
    const Extended almost = twoTo62 * Extended(2) + Extended(-1);
    EXPECT_EQ(almost.truncateToInt64(), std::numeric_limits<std::int64_t>::max());
    // 2^63 - 0.5 needs 64 bits and still truncates into range.
    const Extended half = divide(Extended(-1), Extended(2));
    EXPECT_EQ((twoTo62 * Extended(2) + half).truncateToInt64(),
              std::numeric_limits<std::int64_t>::max());
    // Truncation goes toward zero, so -0.5 becomes 0 rather than -1.
    EXPECT_EQ(half.truncateToInt64(), 0);
}

}  // namespace
}  // namespace vrel
