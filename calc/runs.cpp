/*
 * Runs the calculation over a FieldAccess. A run reads its statistics, then power and resistance,
 * converting each one as it goes. It then builds each spell's formula and writes the minimum and
 * then the maximum as decimal text. FieldStore is an in-memory FieldAccess keyed by field name.
 * runAllSchools does the Arcane row itself and hands every other school to a starter.
 */
#include "calc/runs.h"

#include <charconv>
#include <cstdint>

#include "calc/formulas.h"
#include "calc/integer_text.h"

namespace vrel {

// Every field name is distinct, so each text is inserted, never assigned over: GCC 12 at -O3
// inlines setText's assignment here and falsely warns that its copy may overlap (-Wrestrict).
FieldStore::FieldStore() {
    // Input fields take their start-up texts, and every result field starts at "0".
    for (const InputField& input : kInputFields) texts_.emplace(input.field, input.initialText);
    for (const Spell& spell : kSpells) {
        texts_.emplace(spell.minimumField, kInitialResultText);
        texts_.emplace(spell.maximumField, kInitialResultText);
    }
}

std::string FieldStore::text(std::string_view field) const {
    const auto found = texts_.find(field);
    // An unknown field reads as the empty text, which convertInteger then rejects.
    return found == texts_.end() ? std::string() : found->second;
}

void FieldStore::setText(std::string_view field, std::string_view text) {
    const auto found = texts_.find(field);
    if (found == texts_.end()) {
        texts_.emplace(field, text);
    } else {
        found->second.assign(text);
    }
}

namespace {

std::int32_t readInteger(const FieldAccess& fields, std::string_view field) {
    return convertInteger(fields.text(field));
}

void writeResult(FieldAccess& fields, std::string_view field, std::int64_t value) {
    // 24 bytes hold any int64 in decimal; the longest is -9223372036854775808 at 20 characters.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    fields.setText(field, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void writeRow(FieldAccess& fields, const SpellFormula& formula, const Spell& spell) {
    // The minimum is written before maximum() is evaluated, so a maximum that throws leaves the
    // new minimum in place.
    writeResult(fields, spell.minimumField, formula.minimum());
    writeResult(fields, spell.maximumField, formula.maximum());
}

Statistics readStatistics(const FieldAccess& fields, const SchoolInfo& school) {
    Statistics statistics;
    switch (school.family) {
        case FormulaFamily::OneStatistic:
        case FormulaFamily::Unscaled:
            if (school.statistic == Statistic::Wisdom) {
                statistics.wisdom = readInteger(fields, kWisdomField);
            } else {
                statistics.intelligence = readInteger(fields, kIntelligenceField);
            }
            break;
        case FormulaFamily::TwoStatistics:
            statistics.wisdom = readInteger(fields, kWisdomField);
            statistics.intelligence = readInteger(fields, kIntelligenceField);
            break;
        case FormulaFamily::LevelScaled:
            statistics.wisdom = readInteger(fields, kWisdomField);
            statistics.level = readInteger(fields, kLevelField);
            break;
    }
    return statistics;
}

}  // namespace

void runSchool(School school, FieldAccess& fields) {
    const SchoolInfo& info = schoolInfo(school);
    const Statistics statistics = readStatistics(fields, info);
    // Stays zero for Arcane, whose formula never reads it.
    Extended ratio;
    if (info.family != FormulaFamily::Unscaled) {
        const std::int32_t power = readInteger(fields, info.powerField);
        const std::int32_t resistance = readInteger(fields, info.resistanceField);
        // Computed before the first spell, so a zero resistance throws before any field is
        // written.
        ratio = powerRatio(power, resistance);
    }
    for (const Spell& spell : spellsOf(school))
        writeRow(fields, SpellFormula(spell, statistics, ratio), spell);
}

void runAllSchools(FieldAccess& fields) {
    // The default starter runs each school immediately on the same fields.
    runAllSchools(fields, [&fields](School school) { runSchool(school, fields); });
}

void runAllSchools(FieldAccess& fields, const SchoolRunStarter& startSchoolRun) {
    runSchool(School::Arcane, fields);
    for (School school : kAllSchoolsRunOrder) startSchoolRun(school);
}

}  // namespace vrel
