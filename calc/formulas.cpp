/*
 * Evaluates the spell damage formulas in extended precision. powerRatio gives P / R, and
 * levelDivisor gives the divisor used by the level-scaled family. SpellFormula computes the
 * statistic quotients once, shared by minimum and maximum; evaluate then adds each base and
 * applies the family's products before truncating. evaluateSpell builds one formula and reads both
 * of its results.
 */
#include "calc/formulas.h"

namespace vrel {

Extended powerRatio(std::int32_t power, std::int32_t resistance) {
    return divide(Extended(power), Extended(resistance));
}

std::int32_t levelDivisor(std::int32_t level) {
    // Unsigned arithmetic wraps instead of overflowing: level 1 gives 22, but level -10 gives 0,
    // which makes the level-scaled constructor throw.
    return static_cast<std::int32_t>(2u * static_cast<std::uint32_t>(level) + 20u);
}

namespace {

std::int32_t statisticValue(const SchoolInfo& school, const Statistics& statistics) {
    return school.statistic == Statistic::Wisdom ? statistics.wisdom : statistics.intelligence;
}

}  // namespace

SpellFormula::SpellFormula(const Spell& spell, const Statistics& statistics,
                           const Extended& powerRatio)
    : family_(schoolInfo(spell.school).family),
      minimumBase_(spell.minimumBase),
      maximumBase_(spell.maximumBase),
      ratio_(powerRatio) {
    const Extended divisor(spell.divisor);
    // Only the quotients that the family's evaluate reads are set; second_ stays zero for the
    // one-statistic and unscaled families.
    switch (family_) {
        case FormulaFamily::OneStatistic:
        case FormulaFamily::Unscaled:
            first_ =
                divide(Extended(statisticValue(schoolInfo(spell.school), statistics)), divisor);
            break;
        case FormulaFamily::TwoStatistics:
            first_ = divide(Extended(statistics.intelligence), divisor);
            second_ = divide(Extended(statistics.wisdom), divisor);
            break;
        case FormulaFamily::LevelScaled:
            first_ = divide(Extended(statistics.wisdom), divisor);
            second_ = divide(Extended(statistics.wisdom), Extended(levelDivisor(statistics.level)));
            break;
    }
}

std::int64_t SpellFormula::evaluate(const Extended& base) const {
    switch (family_) {
        case FormulaFamily::OneStatistic:
            return ((first_ + base) * ratio_).truncateToInt64();
        case FormulaFamily::TwoStatistics:
            return (((first_ + base) + second_) * ratio_).truncateToInt64();
        case FormulaFamily::LevelScaled:
            // Each product is rounded, so the order matters: ratio_ is applied before second_.
            return (((first_ + base) * ratio_) * second_).truncateToInt64();
        case FormulaFamily::Unscaled:
            return (first_ + base).truncateToInt64();
    }
    // Reached only for a family value outside the enumerators.
    return 0;
}

Damage evaluateSpell(const Spell& spell, const Statistics& statistics, const Extended& powerRatio) {
    const SpellFormula formula(spell, statistics, powerRatio);
    return {formula.minimum(), formula.maximum()};
}

}  // namespace vrel
