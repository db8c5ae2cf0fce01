/*
 * Drives the school runs over a FieldStore and compares the resulting texts with the expectation
 * tables. It covers default results, the initial texts, repeat runs, which results one input
 * reaches, failures that stop the all-schools run part way, the start hook's order and how input
 * texts are read. The RunTest fixture keeps a second store, before, and reports the result fields
 * whose text differs from it, so each test decides when that snapshot is taken.
 */
#include "calc/runs.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "calc/failure.h"
#include "tests/expectations/lookups.h"

namespace vrel {
namespace {

using expectations::resultFieldsOf;

// The school's name as the expectations write it.
std::string_view schoolNameOf(School school) {
    switch (school) {
        case School::Fire: return "Fire";
        case School::Water: return "Water";
        case School::Air: return "Air";
        case School::Earth: return "Earth";
        case School::Light: return "Light";
        case School::Necromancy: return "Necromancy";
        case School::Arcane: return "Arcane";
    }
    // Reached only by a value that none of the cases above names.
    return "";
}

// A field store that remembers the texts it started from, so a test can ask what a run changed.
class RunTest : public ::testing::Test {
  protected:
    void set(std::string_view field, std::string_view text) { fields.setText(field, text); }

    // Marks every result field, so a changed field shows even when its new text is "0".
    void markResults() {
        for (const std::string& field : expectations::allResultFields())
            fields.setText(field, "old");
        // The snapshot is taken after the marking, so markResults must follow any inputs a test
        // sets and come before the run it checks.
        before = fields;
    }

    // Compares result fields only, so inputs a test changed with set never appear here.
    std::set<std::string> changedResults() const {
        std::set<std::string> changed;
        for (const std::string& field : expectations::allResultFields()) {
            if (fields.text(field) != before.text(field))
                changed.insert(field);
        }
        return changed;
    }

    // Runs everything and returns the message the user would see, or "" when nothing failed.
    std::string runAllAndReport() {
        try {
            // Only Failure is turned into a message; any other exception leaves the test as an
            // error.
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
    for (const expectations::SpellRow& row : expectations::kSpellRows) {
        EXPECT_EQ(fields.text(row.minimumField), row.defaultMinimum) << row.displayName;
        EXPECT_EQ(fields.text(row.maximumField), row.defaultMaximum) << row.displayName;
    }
}

TEST_F(RunTest, StartsInInitialState) {
    for (const expectations::InputRow& input : expectations::kInputRows)
        EXPECT_EQ(fields.text(input.field), input.initialText) << input.field;
    for (const std::string& field : expectations::allResultFields())
        EXPECT_EQ(fields.text(field), expectations::kResultInitialText) << field;
}

// The first run's texts are kept, then every result is marked, so the second run must write each
// field again and reach the same text.
TEST_F(RunTest, RunningTwiceGivesTheSameTexts) {
    runAllSchools(fields);
    const FieldStore first = fields;
    markResults();
    runAllSchools(fields);
    for (const std::string& field : expectations::allResultFields())
        EXPECT_EQ(fields.text(field), first.text(field)) << field;
}

TEST_F(RunTest, WisdomReachesOnlyAirEarthAndLight) {
    runAllSchools(fields);
    // This snapshot holds real results rather than markResults' marks, so a field the second run
    // rewrites with the same text does not count as changed.
    before = fields;
    set("Edit2", "90");
    runAllSchools(fields);
    EXPECT_EQ(changedResults(), resultFieldsOf({"Air", "Earth", "Light"}));
}

class RunFailureTest : public RunTest,
                       public ::testing::WithParamInterface<expectations::RunFailureRow> {};

// Each row types its inputs and expects its message. Exactly the result fields written before the
// failure must change, and a row may also name one field left with partial text.
TEST_P(RunFailureTest, StopsAtTheFirstFailureAndKeepsEarlierResults) {
    const expectations::RunFailureRow& failure = GetParam();
    for (const expectations::TypedInput& input : expectations::typedInputsOf(failure))
        set(input.field, input.text);
    markResults();
    EXPECT_EQ(runAllAndReport(), failure.message);
    EXPECT_EQ(changedResults(), expectations::writtenFieldsOf(failure));
    if (!failure.partlyWrittenField.empty()) {
        EXPECT_EQ(fields.text(failure.partlyWrittenField), failure.partlyWrittenText);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSchools, RunFailureTest,
                         ::testing::ValuesIn(expectations::kRunFailures),
                         [](const auto& row) { return std::string(row.param.name); });

// Edit22 at 0 fails with division by zero. Once it is 100 again every marked field must change, so
// the failed run leaves nothing that blocks the next one.
TEST_F(RunTest, NextRunAfterAFailureGivesFreshResults) {
    set("Edit22", "0");
    EXPECT_EQ(runAllAndReport(), expectations::kDivisionByZero);
    set("Edit22", "100");
    markResults();
    EXPECT_EQ(runAllAndReport(), "");
    EXPECT_EQ(changedResults(), expectations::allResultFields());
}

// The hook gets each school in turn and has to call runSchool itself; the order is compared by
// name with kSchoolRuns.
TEST_F(RunTest, SchoolRunsStartThroughTheHookInOrder) {
    std::vector<School> started;
    runAllSchools(fields, [&](School school) {
        started.push_back(school);
        runSchool(school, fields);
    });
    std::vector<std::string_view> names;
    for (School school : started) names.push_back(schoolNameOf(school));
    std::vector<std::string_view> expected;
    for (const expectations::SchoolRunRow& run : expectations::kSchoolRuns)
        expected.push_back(run.school);
    EXPECT_EQ(names, expected);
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
    // The failure ends runAllSchools with the second school started, so no later school reaches
    // the hook.
    EXPECT_EQ(started, (std::vector<School>{School::Fire, School::Water}));
    // Arcane never reaches the hook, yet its results are expected to change, along with Fire's but
    // none of Water's.
    EXPECT_EQ(changedResults(), resultFieldsOf({"Arcane", "Fire"}));
}

// The inputs carry leading spaces, a "$" prefix, a minus sign and a "0x" prefix, and Fire's
// results must come out negative.
TEST_F(RunTest, HexadecimalAndSignedInputsReachTheFormulas) {
    set("Edit1", "  $19");
    set("Edit15", "-0x64");
    runSchool(School::Fire, fields);
    EXPECT_EQ(fields.text("Edit36"), "-8");
    EXPECT_EQ(fields.text("Edit47"), "-24");
}

}  // namespace
}  // namespace vrel
