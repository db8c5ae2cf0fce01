// The 35 spells in the emulated 80-bit format beside the same work in the host's long double
// (x87 on x86-64: the floor for this arithmetic), once as bare evaluation and once as the
// all-schools run over an in-memory field store, with the integer parsing and the result texts.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>

#include "formulas.h"
#include "integer_text.h"
#include "runs.h"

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

// The same formulas, step for step, in long double.
long double nativeResult(const Spell& spell, const Statistics& s, long double ratio, int base) {
    using LD = long double;
    switch (schoolInfo(spell.school).family) {
        case FormulaFamily::OneStatistic: {
            const LD stat =
                schoolInfo(spell.school).statistic == Statistic::Wisdom ? s.wisdom : s.intelligence;
            return (stat / spell.divisor + base) * ratio;
        }
        case FormulaFamily::TwoStatistics:
            return ((LD(s.intelligence) / spell.divisor + base) + LD(s.wisdom) / spell.divisor) *
                   ratio;
        case FormulaFamily::LevelScaled:
            return ((LD(s.wisdom) / 16 + base) * ratio) * (LD(s.wisdom) / levelDivisor(s.level));
        case FormulaFamily::Unscaled:
            return LD(s.intelligence) / spell.divisor + base;
    }
    return 0;
}

void EvaluateSpells_LongDouble(benchmark::State& state) {
    const Statistics statistics = defaultStatistics();
    SchoolInputs inputs;
    benchmark::DoNotOptimize(inputs);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const SchoolInfo& school : kSchools) {
            const long double ratio = static_cast<long double>(inputs.power) / inputs.resistance;
            for (const Spell& spell : spellsOf(school.school)) {
                sum += static_cast<std::int64_t>(
                    nativeResult(spell, statistics, ratio, spell.minimumBase));
                sum += static_cast<std::int64_t>(
                    nativeResult(spell, statistics, ratio, spell.maximumBase));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["results"] = 2 * kSpellCount;
}
BENCHMARK(EvaluateSpells_LongDouble);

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
