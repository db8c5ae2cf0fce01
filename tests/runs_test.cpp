#include "calc/runs.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "calc/failure.h"
#include "tests/result_fields.h"

namespace vrel {
namespace {

using testing::resultFieldsOf;

// A field store that remembers the texts it started from, so a test can ask what a run changed.
class RunTest : public ::testing::Test {
  protected:
    void set(std::string_view field, std::string_view text) { fields.setText(field, text); }

    // Marks every result field, so a changed field shows even when its new text is "0".
    void markResults() {
        for (const Spell& spell : kSpells) {
            fields.setText(spell.minimumField, "old");
            fields.setText(spell.maximumField, "old");
        }
        before = fields;
    }

    std::set<std::string> changedResults() const {
        std::set<std::string> changed;
        for (const Spell& spell : kSpells) {
            for (std::string_view field : {spell.minimumField, spell.maximumField}) {
                if (fields.text(field) != before.text(field))
                    changed.emplace(field);
            }
        }
        return changed;
    }

    // Runs everything and returns the message the user would see, or "" when nothing failed.
    std::string runAllAndReport() {
        try {
            runAllSchools(fields);
        } catch (const Failure& failure) {
            return withFullStop(failure.message());
        }
        return "";
    }

    FieldStore fields;
    FieldStore before;
};

TEST_F(RunTest, DefaultsFillEveryResultField) {
    markResults();
    EXPECT_EQ(runAllAndReport(), "");
    EXPECT_EQ(changedResults().size(), 2 * kSpellCount);
    EXPECT_EQ(fields.text("Edit36"), "8");
    EXPECT_EQ(fields.text("Edit47"), "24");
    EXPECT_EQ(fields.text("Edit107"), "17");
    EXPECT_EQ(fields.text("Edit110"), "23");
    EXPECT_EQ(fields.text("Edit142"), "35");
    EXPECT_EQ(fields.text("Edit145"), "60");
}

TEST_F(RunTest, StartsInInitialState) {
    for (const InputField& input : kInputFields) {
        EXPECT_EQ(fields.text(input.field), input.initialText);
    }
    for (const Spell& spell : kSpells) {
        EXPECT_EQ(fields.text(spell.minimumField), "0");
        EXPECT_EQ(fields.text(spell.maximumField), "0");
    }
}

TEST_F(RunTest, RunningTwiceGivesTheSameTexts) {
    runAllSchools(fields);
    const FieldStore first = fields;
    markResults();
    runAllSchools(fields);
    for (const Spell& spell : kSpells) {
        EXPECT_EQ(fields.text(spell.minimumField), first.text(spell.minimumField));
        EXPECT_EQ(fields.text(spell.maximumField), first.text(spell.maximumField));
    }
}

TEST_F(RunTest, WisdomReachesOnlyAirEarthAndLight) {
    runAllSchools(fields);
    before = fields;
    set("Edit2", "90");
    runAllSchools(fields);
    EXPECT_EQ(changedResults(), resultFieldsOf({School::Air, School::Earth, School::Light}));
}

// Each failure: the inputs, the schools whose fields change, and the message shown.
struct FailureCase {
    const char* name;
    std::vector<std::pair<std::string_view, std::string_view>> inputs;
    std::set<std::string> written;
    std::string shown;
};

const std::string kDivisionByZero = "Division par zéro en virgule flottante.";
const std::string kInvalidOperation = "Opération en virgule flottante incorrecte.";

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class RunFailureTest : public RunTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RunFailureTest, StopsAtTheFirstFailureAndKeepsEarlierResults) {
    const FailureCase& c = GetParam();
    for (const auto& [field, text] : c.inputs) set(field, text);
    markResults();
    EXPECT_EQ(runAllAndReport(), c.shown);
    EXPECT_EQ(changedResults(), c.written);
}

const std::set<std::string> kAllButLight = resultFieldsOf(
    {School::Arcane, School::Fire, School::Water, School::Air, School::Earth, School::Necromancy});

INSTANTIATE_TEST_SUITE_P(
    AllSchools, RunFailureTest,
    ::testing::Values(
        FailureCase{"IntelligenceNotANumber",
                    {{"Edit1", "abc"}},
                    {},
                    "'abc' n'est pas une valeur entière correcte."},
        FailureCase{"EmptyLevel",
                    {{"Edit112", ""}},
                    kAllButLight,
                    "'' n'est pas une valeur entière correcte."},
        FailureCase{"WisdomReadBeforeIntelligenceInAir",
                    {{"Edit2", "sagesse"}},
                    resultFieldsOf({School::Arcane, School::Fire, School::Water}),
                    "'sagesse' n'est pas une valeur entière correcte."},
        FailureCase{"WaterResistanceZero",
                    {{"Edit22", "0"}},
                    resultFieldsOf({School::Arcane, School::Fire}),
                    kDivisionByZero},
        FailureCase{"WaterPowerAndResistanceZero",
                    {{"Edit21", "0"}, {"Edit22", "0"}},
                    resultFieldsOf({School::Arcane, School::Fire}),
                    kInvalidOperation},
        FailureCase{"WaterResistanceReadBeforeItsPowerFails",
                    {{"Edit21", "x"}, {"Edit22", "0"}},
                    resultFieldsOf({School::Arcane, School::Fire}),
                    "'x' n'est pas une valeur entière correcte."},
        FailureCase{"LevelMinusTen", {{"Edit112", "-10"}}, kAllButLight, kDivisionByZero},
        FailureCase{"LevelWrapsToZero", {{"Edit112", "2147483638"}}, kAllButLight, kDivisionByZero},
        FailureCase{"LightRatioBeforeLevelDivisor",
                    {{"Edit30", "0"}, {"Edit31", "0"}, {"Edit112", "-10"}},
                    kAllButLight,
                    kInvalidOperation},
        FailureCase{"LightMaximumBeyondSixtyFourBits",
                    {{"Edit2", "2147483536"}, {"Edit112", "-9"}, {"Edit30", "64"}, {"Edit31", "1"}},
                    [] {
                        auto written = kAllButLight;
                        written.emplace("Edit107");
                        return written;
                    }(),
                    kInvalidOperation}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RunTest, LightMinimumIsShownInFullBeforeTheMaximumFails) {
    set("Edit2", "2147483536");
    set("Edit112", "-9");
    set("Edit30", "64");
    set("Edit31", "1");
    markResults();
    runAllAndReport();
    EXPECT_EQ(fields.text("Edit107"), "9223372036854750720");
    EXPECT_EQ(fields.text("Edit110"), "old");
}

TEST_F(RunTest, NextRunAfterAFailureGivesFreshResults) {
    set("Edit22", "0");
    EXPECT_EQ(runAllAndReport(), kDivisionByZero);
    set("Edit22", "100");
    markResults();
    EXPECT_EQ(runAllAndReport(), "");
    EXPECT_EQ(changedResults().size(), 2 * kSpellCount);
}

TEST_F(RunTest, SchoolRunsStartThroughTheHookInOrder) {
    std::vector<School> started;
    runAllSchools(fields, [&](School school) {
        started.push_back(school);
        runSchool(school, fields);
    });
    EXPECT_EQ(started, std::vector<School>(kAllSchoolsRunOrder.begin(), kAllSchoolsRunOrder.end()));
}

TEST_F(RunTest, FailureInAStartedRunEndsTheAllSchoolsRun) {
    set("Edit22", "0");
    std::vector<School> started;
    markResults();
    EXPECT_THROW(runAllSchools(fields,
                               [&](School school) {
                                   started.push_back(school);
                                   runSchool(school, fields);
                               }),
                 Failure);
    EXPECT_EQ(started, (std::vector<School>{School::Fire, School::Water}));
    EXPECT_EQ(changedResults(), resultFieldsOf({School::Arcane, School::Fire}));
}

TEST_F(RunTest, HexadecimalAndSignedInputsReachTheFormulas) {
    set("Edit1", "  $19");
    set("Edit15", "-0x64");
    runSchool(School::Fire, fields);
    EXPECT_EQ(fields.text("Edit36"), "-8");
    EXPECT_EQ(fields.text("Edit47"), "-24");
}

}  // namespace
}  // namespace vrel
