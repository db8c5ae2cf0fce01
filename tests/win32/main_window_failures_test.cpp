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

// The program's own reporter: an error box over the main window, captioned with the title, the
// user's text shown as typed and isolated from the French sentence (between U+2068 and U+2069,
// so that a right-to-left text cannot reorder it), and the window answering again once it is
// closed.
TEST_F(MainWindowTest, FailureShowsAnErrorBox) {
    program_->carrier.setReporter(
        [this](const forms::FailureReport& failure) { showErrorMessage(mainWindow(), failure); });
    setText("Edit1", "&abc");
    MessageBoxContent shown;
    bool mainTookInput = true;
    ASSERT_TRUE(whileModal(
        mainWindow(), [this] { clickDegat(); },
        [&](HWND box) {
            shown = readMessageBox(box);
            mainTookInput = IsWindowEnabled(mainWindow()) != FALSE;
        }));
    EXPECT_EQ(shown.caption, applicationTitle());
    EXPECT_EQ(toUtf8(shown.text),
              "'\u2068&abc\u2069' n'est pas une valeur enti\xC3\xA8re correcte.");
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
