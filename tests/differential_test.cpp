// Holds every formula family against two independent implementations of the 80-bit format:
// MPFR at 64-bit precision with round-to-nearest, and the host's long double where it is the
// x87 80-bit type.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <string>
#include <variant>

#include "tests/character_sheets.h"
#include "calc/extended_arithmetic.h"
#include "calc/failure.h"
#include "calc/formulas.h"

namespace vrel {
namespace {

using Outcome = std::variant<std::int64_t, FailureKind>;

// The minimum and maximum damage, each a truncated integer or the kind of failure; the defaulted
// == lets EXPECT_EQ compare our outcome with a reference outcome directly.
struct SpellOutcome {
    Outcome minimum;
    Outcome maximum;
    friend bool operator==(const SpellOutcome&, const SpellOutcome&) = default;
};

// Prints the failure kind as its number, so the messages of mismatched outcomes stay readable.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    if (const auto* value = std::get_if<std::int64_t>(&outcome))
        return out << *value;
    return out << "failure " << static_cast<int>(std::get<FailureKind>(outcome));
}

std::ostream& operator<<(std::ostream& out, const SpellOutcome& outcome) {
    return out << '(' << outcome.minimum << ", " << outcome.maximum << ')';
}

// The spell's two inputs: the sheet's statistics and its school's power and resistance.
struct SpellInputs {
    Statistics statistics;
    std::int32_t power, resistance;
};

// Runs the library's own path. A Failure thrown while computing the ratio or building the formula
// spoils both bounds. After that, each bound is attempted alone, so one bound can fail while the
// other yields a value.
SpellOutcome outcomeOf(const Spell& spell, const SpellInputs& in) {
    const auto attempt = [](auto&& evaluate) -> Outcome {
        try {
            return evaluate();
        } catch (const Failure& failure) {
            return failure.kind();
        }
    };
    try {
        // Unscaled spells use a ratio of 1 and never divide power by resistance, so a zero
        // resistance cannot make them fail.
        const Extended ratio = schoolInfo(spell.school).family == FormulaFamily::Unscaled
                                   ? Extended(1)
                                   : powerRatio(in.power, in.resistance);
        const SpellFormula formula(spell, in.statistics, ratio);
        return {attempt([&] { return formula.minimum(); }),
                attempt([&] { return formula.maximum(); })};
    } catch (const Failure& failure) {
        return {failure.kind(), failure.kind()};
    }
}

// Holds one MPFR number at 64-bit precision, the significand width of the 80-bit format; copying
// is deleted because two copies would both clear the same mpfr_t.
class Mpfr {
  public:
    Mpfr() { mpfr_init2(value_, 64); }
    // An int64 needs at most 64 significant bits, so the conversion is exact and the rounding mode
    // never applies.
    explicit Mpfr(std::int64_t v) : Mpfr() { mpfr_set_sj(value_, v, MPFR_RNDN); }
    Mpfr(const Mpfr&) = delete;
    ~Mpfr() { mpfr_clear(value_); }
    mpfr_ptr get() { return value_; }

  private:
    mpfr_t value_;
};

// MPFR's own flags decide the failures: divide-by-zero, NaN, and whether the truncation fits.
class MpfrReference {
  public:
    // Evaluates the families' formulas with MPFR, rounding every step to nearest at 64 bits. The
    // ratio division and the level division can spoil both bounds; after that, whether each result
    // fits decides that bound alone.
    SpellOutcome evaluate(const Spell& spell, const SpellInputs& in) {
        mpfr_clear_flags();
        const FormulaFamily family = schoolInfo(spell.school).family;
        const std::int32_t stat = schoolInfo(spell.school).statistic == Statistic::Wisdom
                                      ? in.statistics.wisdom
                                      : in.statistics.intelligence;
        if (family != FormulaFamily::Unscaled) {
            // A resistance of 0 sets the divide-by-zero flag, as in 5/0; 0/0 sets the NaN flag
            // instead, so it reports InvalidOperation.
            if (auto failure = divide(ratio_, in.power, in.resistance))
                return {*failure, *failure};
        }
        switch (family) {
            case FormulaFamily::OneStatistic:
            case FormulaFamily::Unscaled:
                // Its result is ignored: only the ratio and level divisions are checked for
                // failure.
                divide(first_, stat, spell.divisor);
                break;
            case FormulaFamily::TwoStatistics:
                divide(first_, in.statistics.intelligence, spell.divisor);
                divide(second_, in.statistics.wisdom, spell.divisor);
                break;
            case FormulaFamily::LevelScaled: {
                divide(first_, in.statistics.wisdom, spell.divisor);
                const auto level = static_cast<std::int64_t>(in.statistics.level);
                // This reproduces the 32-bit wraparound of 2*level+20: level -10 gives 0, a
                // division by zero, and level 1073741814 gives 2^31, which wraps to -2147483648.
                const auto wrapped = static_cast<std::int32_t>(
                    static_cast<std::uint32_t>((2 * level + 20) & 0xFFFFFFFF));
                if (auto failure = divide(second_, in.statistics.wisdom, wrapped)) {
                    return {*failure, *failure};
                }
                break;
            }
        }
        return {result(family, spell.minimumBase), result(family, spell.maximumBase)};
    }

  private:
    // The flags are cleared first so that each division is judged alone; NaN is tested before
    // divide-by-zero, so 0/0 reports InvalidOperation.
    std::optional<FailureKind> divide(Mpfr& quotient, std::int64_t a, std::int64_t b) {
        mpfr_clear_flags();
        mpfr_div(quotient.get(), Mpfr(a).get(), Mpfr(b).get(), MPFR_RNDN);
        if (mpfr_nanflag_p())
            return FailureKind::InvalidOperation;
        if (mpfr_divby0_p())
            return FailureKind::DivisionByZero;
        return std::nullopt;
    }

    // Adds the base to first_ and then applies the family's remaining steps in the same order as
    // longDoubleReference, each step rounded to 64 bits; the sum, truncated toward zero, must fit
    // intmax_t.
    Outcome result(FormulaFamily family, int base) {
        mpfr_add_si(sum_.get(), first_.get(), base, MPFR_RNDN);
        switch (family) {
            case FormulaFamily::OneStatistic:
                mpfr_mul(sum_.get(), sum_.get(), ratio_.get(), MPFR_RNDN);
                break;
            case FormulaFamily::TwoStatistics:
                mpfr_add(sum_.get(), sum_.get(), second_.get(), MPFR_RNDN);
                mpfr_mul(sum_.get(), sum_.get(), ratio_.get(), MPFR_RNDN);
                break;
            case FormulaFamily::LevelScaled:
                mpfr_mul(sum_.get(), sum_.get(), ratio_.get(), MPFR_RNDN);
                mpfr_mul(sum_.get(), sum_.get(), second_.get(), MPFR_RNDN);
                break;
            case FormulaFamily::Unscaled:
                break;
        }
        // NaN and infinity never fit, so invalid results and overflowing results both end here.
        if (!mpfr_fits_intmax_p(sum_.get(), MPFR_RNDZ))
            return FailureKind::InvalidOperation;
        return static_cast<std::int64_t>(mpfr_get_sj(sum_.get(), MPFR_RNDZ));
    }

    // These are members, so the four numbers are allocated once per reference object rather than
    // once for every spell.
    Mpfr ratio_, first_, second_, sum_;
};

// The x87 itself; its exception flags decide the failures.
SpellOutcome longDoubleReference(const Spell& spell, const SpellInputs& in) {
    using LD = long double;
    // Evaluates the same formulas in long double; the caller uses this only where long double has
    // a 64-bit significand.
    const FormulaFamily family = schoolInfo(spell.school).family;
    const auto divide = [](LD a, LD b, LD& quotient) -> std::optional<FailureKind> {
        // The flags are cleared so that only this division's exceptions are seen; FE_INVALID (as
        // for 0/0) is tested before FE_DIVBYZERO.
        std::feclearexcept(FE_ALL_EXCEPT);
        quotient = a / b;
        if (std::fetestexcept(FE_INVALID))
            return FailureKind::InvalidOperation;
        if (std::fetestexcept(FE_DIVBYZERO))
            return FailureKind::DivisionByZero;
        return std::nullopt;
    };
    const auto truncate = [](LD x) -> Outcome {
        // The range test is negated so that a NaN, for which both comparisons are false, also
        // fails; the accepted range is int64's, with -2^63 included and 2^63 excluded.
        if (!(x >= -0x1p63L && x < 0x1p63L))
            return FailureKind::InvalidOperation;
        return static_cast<std::int64_t>(x);
    };
    // The ratio stays 1 for Unscaled spells, which skip the power division.
    LD ratio = 1, first = 0, second = 0;
    if (family != FormulaFamily::Unscaled) {
        if (auto failure = divide(in.power, in.resistance, ratio))
            return {*failure, *failure};
    }
    const std::int32_t stat = schoolInfo(spell.school).statistic == Statistic::Wisdom
                                  ? in.statistics.wisdom
                                  : in.statistics.intelligence;
    switch (family) {
        case FormulaFamily::OneStatistic:
        case FormulaFamily::Unscaled:
            // Divisions by the spell divisor are not checked for flags, as in the MPFR reference.
            first = LD(stat) / spell.divisor;
            break;
        case FormulaFamily::TwoStatistics:
            first = LD(in.statistics.intelligence) / spell.divisor;
            second = LD(in.statistics.wisdom) / spell.divisor;
            break;
        case FormulaFamily::LevelScaled:
            first = LD(in.statistics.wisdom) / spell.divisor;
            if (auto failure =
                    divide(in.statistics.wisdom, levelDivisor(in.statistics.level), second)) {
                return {*failure, *failure};
            }
            break;
    }
    // The grouping of each expression matches MpfrReference::result step for step, so both
    // references round at the same points.
    const auto result = [&](int base) -> Outcome {
        switch (family) {
            case FormulaFamily::OneStatistic:
                return truncate((first + base) * ratio);
            case FormulaFamily::TwoStatistics:
                return truncate(((first + base) + second) * ratio);
            case FormulaFamily::LevelScaled:
                return truncate(((first + base) * ratio) * second);
            case FormulaFamily::Unscaled:
                return truncate(first + base);
        }
        // Reached only by a family value outside the four cases.
        return FailureKind::InvalidOperation;
    };
    return {result(spell.minimumBase), result(spell.maximumBase)};
}

// An Extended as MPFR sees it: exact, since both hold 64 bits.
void toMpfr(mpfr_ptr out, const Extended& x) {
    // Starting from +0 lets a zero Extended come out as a zero of the right sign after the
    // negation below.
    mpfr_set_ui_2exp(out, 0, 0, MPFR_RNDN);
    if (!x.isZero()) {
        // The value is significand × 2^(exponent-63), so the top bit of the significand weighs
        // 2^exponent; 64 bits fit the precision exactly.
        mpfr_set_uj_2exp(out, x.significand(), x.exponent() - 63, MPFR_RNDN);
    }
    if (x.negative())
        mpfr_neg(out, out, MPFR_RNDN);
}

// Operands that reach every path of the arithmetic: random magnitudes, exponent gaps around the
// significand's width, near-cancellation, all-ones significands and zeros of both signs.
class OperandGenerator {
  public:
    // The next draw chooses the operand shape: 0 gives exponent gaps, 1 near-cancellation, 2
    // all-ones significands, 3 a zero, 6 a sticky-bit case, 7 a halfway product, and 4 and 5 two
    // independent random operands.
    std::pair<Extended, Extended> next() {
        const Extended a = random(randomExponent());
        const std::int32_t gaps[] = {0, 1, 2, 62, 63, 64, 65, 66, 126, 127, 128, 200};
        switch (bits() % 8) {
            case 6: {  // b just above or at half an ulp of a: only the sticky bit decides
                const Extended carrying =
                    Extended::fromParts(a.negative(), a.exponent(), ~std::uint64_t{0});
                // b's significand is 2^63 plus 0, 1 or 2, so b is exactly a power of two or lies
                // just above one.
                const std::int32_t gap = 64 + static_cast<std::int32_t>(bits() % 2);
                return {bits() % 2 ? a : carrying,
                        Extended::fromParts(bits() % 2, a.exponent() - gap,
                                            (std::uint64_t{1} << 63) | (bits() % 3))};
            }
            case 7:
                return productOnAHalfway();
            case 0:
                return {a, random(a.exponent() - gaps[bits() % std::size(gaps)])};
            case 1: {  // b close to -a: cancellation
                // The nudge is usually below 16, and one time in four it is a full 64-bit value.
                const std::uint64_t nudge = bits() % 4 == 0 ? bits() : bits() % 16;
                std::uint64_t significand = a.significand() - nudge;
                // If the subtraction leaves the top bit clear, the significand would not be
                // normalized, so b takes a's significand and becomes exactly -a.
                if ((significand >> 63) == 0)
                    significand = a.significand();
                return {a, Extended::fromParts(!a.negative(), a.exponent(), significand)};
            }
            case 2:
                return {Extended::fromParts(bits() % 2, a.exponent(), ~std::uint64_t{0}),
                        Extended::fromParts(bits() % 2, a.exponent() - gaps[bits() % 4],
                                            ~std::uint64_t{0})};
            case 3:
                // A zero of random sign; the test below skips dividing by it.
                return {a, Extended::fromParts(bits() % 2, 0, 0)};
            default:
                return {a, random(randomExponent())};
        }
    }

  private:
    // Two significands whose 128-bit product ends in binary 1000...0001: rounding it to 64 bits
    // is a tie unless the lowest bit is kept.
    std::pair<Extended, Extended> productOnAHalfway() {
        // Picks an odd a with its top two bits set, then b = (2^63+1)·a^-1 mod 2^64, so that a·b ≡
        // 2^63+1 mod 2^64; it retries until b's top two bits are set as well.
        for (;;) {
            const std::uint64_t a = bits() | (std::uint64_t{3} << 62) | 1;
            std::uint64_t inverse = a;  // Newton's iteration for a^-1 mod 2^64
            // Each step doubles the number of correct low bits; for odd a, a·a ≡ 1 mod 8 already
            // gives 3, so six steps pass 64.
            for (int i = 0; i < 6; ++i) inverse *= 2 - a * inverse;
            const std::uint64_t b = ((std::uint64_t{1} << 63) + 1) * inverse;
            if ((b >> 62) == 3) {
                return {Extended::fromParts(bits() % 2, 0, a),
                        Extended::fromParts(bits() % 2, 0, b)};
            }
        }
    }
    // An exponent from -80 to 80.
    std::int64_t randomExponent() { return static_cast<std::int64_t>(bits() % 161) - 80; }
    // The top bit is forced on, giving a normalized significand with a random sign.
    Extended random(std::int64_t exponent) {
        return Extended::fromParts(bits() % 2, static_cast<std::int32_t>(exponent),
                                   bits() | (std::uint64_t{1} << 63));
    }
    // The fixed start value makes the operand series repeat from run to run.
    testing::SplitMix64 bits{65};
};

// One 128-bit form of the arithmetic: the operations as that form computes them.
struct ArithmeticPath {
    // Plain function pointers, so the same test body runs over each 128-bit form.
    const char* name;
    Extended (*add)(const Extended&, const Extended&);
    Extended (*multiply)(const Extended&, const Extended&);
    Extended (*divide)(const Extended&, const Extended&);
};

void PrintTo(const ArithmeticPath& path, std::ostream* out) {
    *out << path.name;
}

// Gathers the static operations of one ExtendedArithmetic instantiation under a test name.
template <typename Wide>
constexpr ArithmeticPath pathOf(const char* name) {
    using Arithmetic = ExtendedArithmetic<Wide>;
    return {name, Arithmetic::add, Arithmetic::multiply, Arithmetic::divide};
}

// Every form this compiler has, and the operators themselves (whichever form the build chose).
constexpr ArithmeticPath kPaths[] = {
    {"operators", [](const Extended& a, const Extended& b) { return a + b; },
     [](const Extended& a, const Extended& b) { return a * b; },
     [](const Extended& a, const Extended& b) { return divide(a, b); }},
    pathOf<PortableUInt128>("portable"),
#if defined(VREL_HAVE_NATIVE_UINT128)
    pathOf<NativeUInt128>("native"),
#endif
};

// Parameterised over kPaths; the instantiation names each case by its path's name.
class EachOperation : public ::testing::TestWithParam<ArithmeticPath> {};

// Compares addition, multiplication and division on up to 300000 generated pairs with MPFR's
// round-to-nearest result at 64 bits, stopping after 20 mismatches.
TEST_P(EachOperation, IsCorrectlyRoundedAsMpfrRoundsIt) {
    const ArithmeticPath& path = GetParam();
    OperandGenerator generator;
    Mpfr x, y, expected, actual;
    const struct {
        const char* name;
        Extended (*ours)(const Extended&, const Extended&);
        int (*theirs)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    } operations[] = {
        {"+", path.add, mpfr_add},
        {"*", path.multiply, mpfr_mul},
        {"/", path.divide, mpfr_div},
    };
    int mismatches = 0;
    for (int n = 0; n < 300000 && mismatches < 20; ++n) {
        const auto [a, b] = generator.next();
        toMpfr(x.get(), a);
        toMpfr(y.get(), b);
        for (const auto& operation : operations) {
            // Quotients by zero are not compared.
            if (operation.theirs == mpfr_div && b.isZero())
                continue;
            operation.theirs(expected.get(), x.get(), y.get(), MPFR_RNDN);
            toMpfr(actual.get(), operation.ours(a, b));
            // mpfr_equal_p treats +0 and -0 as equal, so the sign bits are compared separately.
            const bool same = mpfr_equal_p(expected.get(), actual.get()) &&
                              mpfr_signbit(expected.get()) == mpfr_signbit(actual.get());
            if (!same) {
                ++mismatches;
                // Prints each operand as a hexadecimal significand, a decimal exponent and a sign,
                // enough to rebuild it with fromParts.
                ADD_FAILURE() << std::hex << a.significand() << "p" << std::dec << a.exponent()
                              << (a.negative() ? "-" : "+") << ' ' << operation.name << ' '
                              << std::hex << b.significand() << "p" << std::dec << b.exponent()
                              << (b.negative() ? "-" : "+");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Differential, EachOperation, ::testing::ValuesIn(kPaths),
                         [](const auto& path) { return std::string(path.param.name); });

// Each sheet runs every spell of kSpells, so the evaluation count is this number times the number
// of spells.
constexpr int kSheets = 100000;

// Checks the library's outcome for every spell on every sheet against MPFR, and against long
// double where it is the 80-bit type; MPFR mismatches stop the loop after 20.
TEST(Differential, EveryFamilyAgreesWithMpfrAndTheX87) {
    // A fixed start value, so every run sees the same sheets.
    testing::SheetGenerator generator(20261216);
    MpfrReference mpfr;
    long compared = 0, failures = 0, mismatches = 0;
    for (int n = 0; n < kSheets && mismatches < 20; ++n) {
        const testing::CharacterSheet sheet = generator.next();
        for (const Spell& spell : kSpells) {
            const auto& school = sheet.of(spell.school);
            const SpellInputs in{sheet.statistics, school.power, school.resistance};
            const SpellOutcome ours = outcomeOf(spell, in);
            const SpellOutcome reference = mpfr.evaluate(spell, in);
            if (ours != reference)
                ++mismatches;
            EXPECT_EQ(ours, reference)
                << spell.displayName << " I=" << in.statistics.intelligence
                << " W=" << in.statistics.wisdom << " L=" << in.statistics.level
                << " P=" << in.power << " R=" << in.resistance;
            // Compiled in only where long double has a 64-bit significand; elsewhere that type
            // would round at other points.
            if constexpr (LDBL_MANT_DIG == 64) {
                EXPECT_EQ(ours, longDoubleReference(spell, in))
                    << spell.displayName << " I=" << in.statistics.intelligence
                    << " W=" << in.statistics.wisdom << " L=" << in.statistics.level
                    << " P=" << in.power << " R=" << in.resistance;
            }
            ++compared;
            // Only failures of the maximum bound are counted; true adds 1.
            failures += std::holds_alternative<FailureKind>(ours.maximum);
        }
    }
    // The series must reach the failure paths as well as the results.
    EXPECT_GT(failures, compared / 100);
    // For example, with 1,000,000 evaluations, failures must number at least 10,001 and at most
    // 499,999.
    EXPECT_LT(failures, compared / 2);
    // Stores the evaluation count as a property in gtest's XML report.
    RecordProperty("spell_evaluations", static_cast<int>(compared));
}

}  // namespace
}  // namespace vrel
