#pragma once

#include <cstdint>

#include "calc/extended.h"
#include "calc/spell_table.h"

namespace vrel {

struct Statistics {
    std::int32_t intelligence = 0;
    std::int32_t wisdom = 0;
    std::int32_t level = 0;
};

struct Damage {
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    friend bool operator==(const Damage&, const Damage&) = default;
};

// P / R in extended precision; throws as divide() does when R is zero.
Extended powerRatio(std::int32_t power, std::int32_t resistance);

// 2 * level + 20 in signed 32-bit arithmetic that wraps modulo 2^32.
std::int32_t levelDivisor(std::int32_t level);

// One spell with the terms its minimum and maximum share already computed, so that a run can
// write the minimum before the maximum is known (or fails).
class SpellFormula {
  public:
    // powerRatio is ignored for the unscaled family (Arcane). For the level-scaled family this
    // computes W / 16 and then W / (2L + 20), and throws as divide() does when that divisor is 0.
    SpellFormula(const Spell& spell, const Statistics& statistics, const Extended& powerRatio);

    // Each throws Failure::invalidOperation() when its value is outside the signed 64-bit range.
    std::int64_t minimum() const { return evaluate(minimumBase_); }
    std::int64_t maximum() const { return evaluate(maximumBase_); }

  private:
    std::int64_t evaluate(const Extended& base) const;

    FormulaFamily family_;
    Extended minimumBase_;
    Extended maximumBase_;
    Extended ratio_;
    Extended first_;   // S / k, I / k, W / 16 or I / 13
    Extended second_;  // W / k (two statistics) or W / (2L + 20) (level-scaled)
};

// Both results of one spell; powerRatio is ignored for Arcane.
Damage evaluateSpell(const Spell& spell, const Statistics& statistics, const Extended& powerRatio);

}  // namespace vrel
