// A failure in the middle of "Degat": the run ends, the fields written so far keep their texts,
// the failure is reported once, and the next run starts afresh.

#include <QLineEdit>
#include <QTest>
#include <cstddef>
#include <string>

#include "tests/qt/main_window_fixture.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

class MainWindowFailuresTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void failureEndsTheRunAndIsReportedOnce_data();
    void failureEndsTheRunAndIsReportedOnce();
};

void MainWindowFailuresTest::failureEndsTheRunAndIsReportedOnce_data() {
    QTest::addColumn<int>("row");
    // Each data row carries the index of one failing run from the expectations, tagged with that
    // run's name.
    for (std::size_t row = 0; row < expectations::kRunFailures.size(); ++row) {
        QTest::newRow(std::string(expectations::kRunFailures[row].name).c_str())
            << static_cast<int>(row);
    }
}

void MainWindowFailuresTest::failureEndsTheRunAndIsReportedOnce() {
    QFETCH(int, row);
    const expectations::RunFailureRow& failure =
        expectations::kRunFailures[static_cast<std::size_t>(row)];

    // Every result field is set to "old" first, so any field the failing run writes shows as
    // changed, even when it writes "0".
    const QString marker = QStringLiteral("old");
    setResultsTo(marker);
    const auto typed = expectations::typedInputsOf(failure);
    for (const expectations::TypedInput& input : typed) edit(input.field).setText(toQString(input.text));
    clickDegat();

    // Exactly one report, with the expected message, shows the failure was reported once and only
    // once.
    QCOMPARE(reports_, QStringList{toQString(failure.message)});
    // The fields written before the failure must be exactly the expected set; every later field
    // still holds "old".
    QCOMPARE(resultFieldsChangedFrom(marker), expectations::writtenFieldsOf(failure));
    if (!failure.partlyWrittenField.empty())
        QCOMPARE(edit(failure.partlyWrittenField).text(), toQString(failure.partlyWrittenText));
    // The typed inputs keep the texts as typed; the failing run must not rewrite them.
    for (const expectations::TypedInput& input : typed)
        QCOMPARE(edit(input.field).text(), toQString(input.text));
    QVERIFY(program_->vrel.isVisible());

    // Corrected, the next "Degat" gives the default results everywhere and reports nothing.
    for (const expectations::InputRow& input : expectations::kInputRows)
        edit(input.field).setText(toQString(input.initialText));
    setResultsTo(marker);
    clickDegat();
    // reports_ is not cleared between the two runs, so the count stays at one only if the
    // corrected run reports nothing.
    QCOMPARE(reports_.size(), 1);
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        QCOMPARE(edit(spell.minimumField).text(), toQString(spell.defaultMinimum));
        QCOMPARE(edit(spell.maximumField).text(), toQString(spell.defaultMaximum));
    }
}

QTEST_MAIN(MainWindowFailuresTest)
#include "main_window_failures_test.moc"
