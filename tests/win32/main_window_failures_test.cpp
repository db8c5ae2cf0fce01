// A failure in the middle of "Degat" under wine: the run ends, the fields written so far keep
// their texts, the failure is reported once (in an error box, by the program's own reporter), and
// the next run starts afresh.

#include "forms/application_title.h"
#include "tests/win32/main_window_fixture.h"
#include "ui/win32/message_boxes.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

class FailureTest : public MainWindowTest,
                    public ::testing::WithParamInterface<expectations::RunFailureRow> {};

TEST_P(FailureTest, EndsTheRunLeavesTheFieldsWrittenAndIsReportedOnce) {
    const expectations::RunFailureRow& failure = GetParam();
    const std::string marker = "old";
    setResultsTo(marker);
    const auto typed = expectations::typedInputsOf(failure);
    for (const expectations::TypedInput& input : typed) setText(input.field, input.text);
    clickDegat();

    EXPECT_EQ(reports_, std::vector<std::string>{std::string(failure.message)});
    EXPECT_EQ(resultFieldsChangedFrom(marker), expectations::writtenFieldsOf(failure));
    if (!failure.partlyWrittenField.empty()) {
        EXPECT_EQ(text(failure.partlyWrittenField), failure.partlyWrittenText);
    }
    for (const expectations::TypedInput& input : typed) EXPECT_EQ(text(input.field), input.text);
    EXPECT_TRUE(IsWindowVisible(mainWindow()));

    // Corrected, the next "Degat" gives the default results everywhere and reports nothing more.
    for (const expectations::InputRow& input : expectations::kInputRows)
        setText(input.field, input.initialText);
    setResultsTo(marker);
    clickDegat();
    EXPECT_EQ(reports_.size(), 1u);
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        EXPECT_EQ(text(spell.minimumField), spell.defaultMinimum) << spell.displayName;
        EXPECT_EQ(text(spell.maximumField), spell.defaultMaximum) << spell.displayName;
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FailureTest, ::testing::ValuesIn(expectations::kRunFailures),
                         [](const ::testing::TestParamInfo<expectations::RunFailureRow>& row) {
                             return std::string(row.param.name);
                         });

struct ErrorBoxRow {
    const char* name;
    std::string typed;
    std::string shown;
};

void PrintTo(const ErrorBoxRow& row, std::ostream* out) {
    *out << row.name;
}

class ErrorBoxTest : public MainWindowTest, public ::testing::WithParamInterface<ErrorBoxRow> {};

// The program's own reporter: an error box over the main window, captioned with the title, the
// user's text shown as typed, character for character; a text written right to left is isolated
// from the French sentence (between U+2068 and U+2069) so that it cannot reorder it. The window
// answers again once the box is closed.
TEST_P(ErrorBoxTest, FailureShowsAnErrorBox) {
    program_->carrier.setReporter([this](const forms::FailureReport& failure) {
        showErrorMessage(mainWindow(), program_->vrel.scale(), failure);
    });
    setText("Edit1", GetParam().typed);
    MessageBoxContent shown;
    bool mainTookInput = true;
    ASSERT_TRUE(whileModal(
        mainWindow(), [this] { clickDegat(); },
        [&](HWND box) {
            shown = readMessageBox(box);
            mainTookInput = IsWindowEnabled(mainWindow()) != FALSE;
        }));
    EXPECT_EQ(shown.caption, applicationTitle());
    EXPECT_EQ(toUtf8(shown.text), GetParam().shown);
    EXPECT_TRUE(shown.textShownAsIs);
    EXPECT_EQ(shown.iconKind, L"error");
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(mainTookInput);
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));

    setText("Edit1", "25");
    clickDegat();
    const expectations::SpellRow& manaBurst = expectations::spellRowNamed("Mana Burst");
    EXPECT_EQ(text(manaBurst.minimumField), manaBurst.defaultMinimum);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ErrorBoxTest,
    ::testing::Values(
        ErrorBoxRow{"LeftToRight", "abc", "'abc' n'est pas une valeur enti\xC3\xA8re correcte."},
        ErrorBoxRow{"AmpersandShownAsIs", "&abc",
                    "'&abc' n'est pas une valeur enti\xC3\xA8re correcte."},
        ErrorBoxRow{"RightToLeft", "\u05E9\u05DC\u05D5\u05DD 25",
                    "'\u2068\u05E9\u05DC\u05D5\u05DD 25\u2069' n'est pas une valeur enti\xC3\xA8re "
                    "correcte."}),
    [](const ::testing::TestParamInfo<ErrorBoxRow>& row) { return std::string(row.param.name); });
