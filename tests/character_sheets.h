/*
 * SheetGenerator draws every value from a single SplitMix64 stream and cycles through four kinds
 * of sheet in a fixed pattern of eight, so the same start value gives the same series on every
 * run. CharacterSheet pairs the statistics with a power and a resistance for each school, read
 * through of(). Each kind of sheet consumes a different number of draws, so the stream's position
 * depends on all the sheets made before.
 */
#pragma once

// A fixed, platform-independent series of character sheets for the differential and
// cross-platform tests: realistic sheets, sheets built from boundary values, fully random 32-bit
// sheets, and Light sheets whose results approach the 64-bit limit.

#include <array>
#include <cstdint>

#include "calc/formulas.h"
#include "calc/spell_table.h"

namespace vrel::testing {

// The two defaults are equal; every generator below overwrites both fields for every school.
struct PowerResistance {
    std::int32_t power = 100;
    std::int32_t resistance = 100;
};

struct CharacterSheet {
    Statistics statistics;
    std::array<PowerResistance, kSchoolCount> schools;  // indexed by School; Arcane unused

    const PowerResistance& of(School school) const {
        return schools[static_cast<std::size_t>(school)];
    }
};

// splitmix64: the same stream on every platform, unlike the standard distributions.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t start) : state_(start) {}
    std::uint64_t operator()() {
        // The state advances by a fixed odd step on each call and is then mixed by xor-shifts and
        // multiplies, with all arithmetic wrapping modulo 2^64.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state_;
};

class SheetGenerator {
  public:
    explicit SheetGenerator(std::uint64_t start) : bits(start) {}

    CharacterSheet next() {
        // counter_ picks the slot, so of every eight sheets four are realistic, two come from
        // boundary values, one is wide and one is near the limit.
        switch (counter_++ % 8) {
            case 0:
            case 1:
            case 2:
            case 3:
                return realistic();
            case 4:
            case 5:
                return fromBoundaries();
            case 6:
                return wide();
            default:
                return nearTheLimit();
        }
    }

  private:
    std::int32_t between(std::int32_t low, std::int32_t high) {
        // The width is computed in 64 bits, so the full int32 range (INT32_MIN to INT32_MAX) gives
        // 2^32 without overflow; for example between(1, 300) returns 1 + bits() % 300, a value
        // from 1 to 300.
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(bits() % span));
    }

    std::int32_t anyInt32() {
        // The low 32 bits are reinterpreted as signed, so every int32 value can come out.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits()));
    }

    // Each call picks one entry of this table by the next draw.
    std::int32_t boundary() {
        static constexpr std::int32_t kValues[] = {0,
                                                   1,
                                                   -1,
                                                   2,
                                                   -2,
                                                   7,
                                                   13,
                                                   16,
                                                   100,
                                                   -100,
                                                   99999,
                                                   2147483647,
                                                   -2147483647 - 1,
                                                   2147483646,
                                                   -2147483647,
                                                   1073741824,
                                                   -10,
                                                   -9,
                                                   2147483638,
                                                   2147483536};
        return kValues[bits() % std::size(kValues)];
    }

    CharacterSheet realistic() {
        CharacterSheet sheet;
        sheet.statistics = {between(1, 300), between(1, 300), between(1, 200)};
        // Power is drawn from 0 and resistance from 1, so a realistic school never has a zero
        // resistance.
        for (auto& school : sheet.schools) school = {between(0, 400), between(1, 400)};
        return sheet;
    }

    CharacterSheet fromBoundaries() {
        CharacterSheet sheet;
        sheet.statistics = {boundary(), boundary(), boundary()};
        for (auto& school : sheet.schools) school = {boundary(), boundary()};
        return sheet;
    }

    CharacterSheet wide() {
        CharacterSheet sheet;
        sheet.statistics = {anyInt32(), anyInt32(), anyInt32()};
        for (auto& school : sheet.schools) school = {anyInt32(), anyInt32()};
        return sheet;
    }

    CharacterSheet nearTheLimit() {
        CharacterSheet sheet = realistic();
        // The magnitude lies within 83,647 of INT32_MAX, with either sign; the product still fits
        // in int32, since -2147483647 is above INT32_MIN.
        sheet.statistics.wisdom = between(2147400000, 2147483647) * (bits() % 2 ? 1 : -1);
        // This keeps 2*level+20, the level divisor of the reference, between 2 and 18.
        sheet.statistics.level = between(-9, -1);
        auto& light = sheet.schools[static_cast<std::size_t>(School::Light)];
        // Light's power is ±1 to ±128 over a resistance of 1 or 2, so its ratio is at most 128 in
        // magnitude.
        light = {between(1, 128) * (bits() % 2 ? 1 : -1), between(1, 2)};
        return sheet;
    }

    SplitMix64 bits;
    std::uint64_t counter_ = 0;
};

}  // namespace vrel::testing
