/*
 * Checks the static tables from spell_table. Every field name must be unique and start with
 * "Edit", each scaled school must name input fields for power and resistance, and the all-schools
 * order must list no school twice and leave out Arcane.
 */
#include "calc/spell_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vrel {
namespace {

// Every field a run reads or writes, or the window shows a spell in, is named exactly once.
TEST(SpellTable, EveryFieldIsNamedOnce) {
    // A multiset keeps duplicates, so count shows a name given twice.
    std::multiset<std::string> names;
    for (const InputField& input : kInputFields) names.emplace(input.field);
    for (const Spell& spell : kSpells) {
        names.emplace(spell.nameField);
        names.emplace(spell.minimumField);
        names.emplace(spell.maximumField);
    }
    for (const std::string& name : names) {
        EXPECT_EQ(names.count(name), 1u) << name;
        EXPECT_TRUE(name.starts_with("Edit")) << name;
    }
    // Each spell adds three names: its name, minimum and maximum fields.
    EXPECT_EQ(names.size(), kInputFields.size() + 3 * kSpellCount);
}

TEST(SpellTable, EverySchoolWithPowerHasItsInputFields) {
    std::set<std::string_view> inputs;
    for (const InputField& input : kInputFields) inputs.insert(input.field);
    for (const SchoolInfo& school : kSchools) {
        if (school.family == FormulaFamily::Unscaled) {
            EXPECT_TRUE(school.powerField.empty());
            continue;
        }
        EXPECT_TRUE(inputs.contains(school.powerField)) << school.groupCaption;
        EXPECT_TRUE(inputs.contains(school.resistanceField)) << school.groupCaption;
    }
}

TEST(SpellTable, AllSchoolsRunStartsEverySchoolRunOnce) {
    // Equal sizes mean no school is listed twice.
    std::set<School> started(kAllSchoolsRunOrder.begin(), kAllSchoolsRunOrder.end());
    EXPECT_EQ(started.size(), kAllSchoolsRunOrder.size());
    EXPECT_FALSE(started.contains(School::Arcane));
}

}  // namespace
}  // namespace vrel
