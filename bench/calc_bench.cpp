// The 35 spells in the emulated 80-bit format beside the same work in the host's long double
// (x87 on x86-64: the floor for this arithmetic), once as bare evaluation and once as the
// all-schools run over an in-memory field store, with the integer parsing and the result texts.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>

#include "calc/extended_arithmetic.h"
#include "calc/formulas.h"
#include "calc/integer_text.h"
#include "calc/runs.h"

namespace vrel {
namespace {

struct SchoolInputs {
    std::int32_t power = 100;
    std::int32_t resistance = 100;
};

Statistics defaultStatistics() {
    Statistics statistics{25, 25, 1};
    benchmark::DoNotOptimize(statistics);
    return statistics;
}

void EvaluateSpells_Extended(benchmark::State& state) {
    const Statistics statistics = defaultStatistics();
    SchoolInputs inputs;
    benchmark::DoNotOptimize(inputs);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const SchoolInfo& school : kSchools) {
            const Extended ratio = powerRatio(inputs.power, inputs.resistance);
            for (const Spell& spell : spellsOf(school.school)) {
                const SpellFormula formula(spell, statistics, ratio);
                sum += formula.minimum() + formula.maximum();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["results"] = 2 * kSpellCount;
}
BENCHMARK(EvaluateSpells_Extended);

// An Extended whose arithmetic goes through one chosen 128-bit form, so that the native and the
// portable forms run side by side in this one program.
template <typename Wide>
struct ExtendedVia {
    using Arithmetic = ExtendedArithmetic<Wide>;
    Extended value;

    ExtendedVia(std::int32_t integer) : value(integer) {}  // NOLINT: as long double converts
    ExtendedVia(const Extended& x) : value(x) {}           // NOLINT
    friend ExtendedVia operator+(const ExtendedVia& a, const ExtendedVia& b) {
        return Arithmetic::add(a.value, b.value);
    }
    friend ExtendedVia operator*(const ExtendedVia& a, const ExtendedVia& b) {
        return Arithmetic::multiply(a.value, b.value);
    }
    friend ExtendedVia operator/(const ExtendedVia& a, const ExtendedVia& b) {
        return Arithmetic::divide(a.value, b.value);
    }
    std::int64_t truncated() const { return value.truncateToInt64(); }
};

std::int64_t truncated(long double x) {
    return static_cast<std::int64_t>(x);
}
template <typename Wide>
std::int64_t truncated(const ExtendedVia<Wide>& x) {
    return x.truncated();
}

// The same formulas, step for step, in any of the number types above or in long double: the
// terms that the minimum and the maximum share are computed once, as SpellFormula does.
template <typename Number>
class FormulaSteps {
  public:
    FormulaSteps(const Spell& spell, const Statistics& s, Number ratio)
        : family_(schoolInfo(spell.school).family), ratio_(ratio) {
        const Number divisor(spell.divisor);
        switch (family_) {
            case FormulaFamily::OneStatistic:
            case FormulaFamily::Unscaled:
                first_ = Number(schoolInfo(spell.school).statistic == Statistic::Wisdom
                                    ? s.wisdom
                                    : s.intelligence) /
                         divisor;
                break;
            case FormulaFamily::TwoStatistics:
                first_ = Number(s.intelligence) / divisor;
                second_ = Number(s.wisdom) / divisor;
                break;
            case FormulaFamily::LevelScaled:
                first_ = Number(s.wisdom) / divisor;
                second_ = Number(s.wisdom) / Number(levelDivisor(s.level));
                break;
        }
    }

    Number result(int base) const {
        const Number b(base);
        switch (family_) {
            case FormulaFamily::OneStatistic:
                return (first_ + b) * ratio_;
            case FormulaFamily::TwoStatistics:
                return ((first_ + b) + second_) * ratio_;
            case FormulaFamily::LevelScaled:
                return ((first_ + b) * ratio_) * second_;
            case FormulaFamily::Unscaled:
                return first_ + b;
        }
        return b;
    }

  private:
    FormulaFamily family_;
    Number ratio_;
    Number first_{0};
    Number second_{0};
};

long double nativeResult(const Spell& spell, const Statistics& s, long double ratio, int base) {
    return FormulaSteps<long double>(spell, s, ratio).result(base);
}

template <typename Number>
std::int64_t sumOfResults(const Statistics& statistics, const SchoolInputs& inputs) {
    std::int64_t sum = 0;
    for (const SchoolInfo& school : kSchools) {
        const Number ratio = Number(inputs.power) / Number(inputs.resistance);
        for (const Spell& spell : spellsOf(school.school)) {
            const FormulaSteps<Number> steps(spell, statistics, ratio);
            sum += truncated(steps.result(spell.minimumBase));
            sum += truncated(steps.result(spell.maximumBase));
        }
    }
    return sum;
}

// The 35 spells in one number type; the Extended forms must give the operators' own results.
template <typename Number>
void EvaluateSpells(benchmark::State& state) {
    const Statistics statistics = defaultStatistics();
    SchoolInputs inputs;
    benchmark::DoNotOptimize(inputs);
    std::int64_t expected = 0;
    for (const SchoolInfo& school : kSchools) {
        for (const Spell& spell : spellsOf(school.school)) {
            const Damage damage =
                evaluateSpell(spell, statistics, powerRatio(inputs.power, inputs.resistance));
            expected += damage.minimum + damage.maximum;
        }
    }
    if (sumOfResults<Number>(statistics, inputs) != expected) {
        state.SkipWithError("this form of the arithmetic gives other results");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumOfResults<Number>(statistics, inputs));
    }
    state.counters["results"] = 2 * kSpellCount;
}
BENCHMARK(EvaluateSpells<long double>)->Name("EvaluateSpells_LongDouble");
#if defined(VREL_HAVE_NATIVE_UINT128)
BENCHMARK(EvaluateSpells<ExtendedVia<NativeUInt128>>)->Name("EvaluateSpells_NativeUInt128");
#endif
BENCHMARK(EvaluateSpells<ExtendedVia<PortableUInt128>>)->Name("EvaluateSpells_PortableUInt128");

void AllSchoolsRun_Extended(benchmark::State& state) {
    FieldStore fields;
    for (auto _ : state) {
        runAllSchools(fields);
        benchmark::ClobberMemory();
    }
    state.counters["fields"] = 2 * kSpellCount;
}
BENCHMARK(AllSchoolsRun_Extended);

void writeNative(FieldStore& fields, std::string_view field, long double value) {
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value)).ptr;
    fields.setText(field, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// The same reads, conversions and writes as the all-schools run, in long double, with no
// failure checks: the floor that the real run is measured against.
void AllSchoolsRun_LongDouble(benchmark::State& state) {
    FieldStore fields;
    for (auto _ : state) {
        for (const SchoolInfo& school : kSchools) {
            // The fields the real run reads for this school, no more.
            const auto read = [&fields](std::string_view field) {
                return *parseInteger(fields.text(field));
            };
            Statistics statistics;
            switch (school.family) {
                case FormulaFamily::OneStatistic:
                case FormulaFamily::Unscaled:
                    (school.statistic == Statistic::Wisdom ? statistics.wisdom
                                                           : statistics.intelligence) =
                        read(school.statistic == Statistic::Wisdom ? kWisdomField
                                                                   : kIntelligenceField);
                    break;
                case FormulaFamily::TwoStatistics:
                    statistics.wisdom = read(kWisdomField);
                    statistics.intelligence = read(kIntelligenceField);
                    break;
                case FormulaFamily::LevelScaled:
                    statistics.wisdom = read(kWisdomField);
                    statistics.level = read(kLevelField);
                    break;
            }
            long double ratio = 1;
            if (!school.powerField.empty()) {
                const std::int32_t power = read(school.powerField);
                ratio = static_cast<long double>(power) / read(school.resistanceField);
            }
            for (const Spell& spell : spellsOf(school.school)) {
                writeNative(fields, spell.minimumField,
                            nativeResult(spell, statistics, ratio, spell.minimumBase));
                writeNative(fields, spell.maximumField,
                            nativeResult(spell, statistics, ratio, spell.maximumBase));
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["fields"] = 2 * kSpellCount;
}
BENCHMARK(AllSchoolsRun_LongDouble);

}  // namespace
}  // namespace vrel

BENCHMARK_MAIN();
