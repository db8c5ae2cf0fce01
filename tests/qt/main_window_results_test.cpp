// The main window's fields when it opens, and what "Degat" writes into them.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <set>

#include "tests/qt/main_window_fixture.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

class MainWindowResultsTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls init before each test function and cleanup after it, so every test starts from
    // a freshly started program and leaves nothing for the next one.
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void startsWithInitialTexts();
    void fieldsAreEditableOrReadOnly();
    void degatFillsEveryResultWithTheDefaults();
    void degatStartsTheSchoolRunsAsHiddenClicks();
    void changingWisdomChangesOnlyItsSchools();
    void resultsShowFromTheirFirstCharacter();
    void hiddenButtonsAreNeverShown();
};

// The window's name, caption and outer frame rectangle are compared with the designed row, then
// every line edit's text with its initial text.
void MainWindowResultsTest::startsWithInitialTexts() {
    const TVrel& vrel = program_->vrel;
    const expectations::WindowRow& designed = expectations::windowRow("Vrel");
    QCOMPARE(vrel.objectName(), toQString(designed.objectName));
    QCOMPARE(vrel.windowTitle(), toQString(designed.caption));
    QCOMPARE(vrel.frameGeometry(), QRect(designed.outer.left, designed.outer.top,
                                         designed.outer.width, designed.outer.height));
    const auto fields = program_->vrel.findChildren<QLineEdit*>();
    std::map<std::string, std::string> shown;
    // std::map::emplace ignores a second entry with the same key, so duplicate object names would
    // leave the map smaller than the list of fields.
    for (const QLineEdit* field : fields)
        shown.emplace(field->objectName().toStdString(), field->text().toStdString());
    QCOMPARE(qsizetype(shown.size()), fields.size());  // no two fields share a name
    QCOMPARE(shown, expectations::initialFieldTexts());
    // Only rows whose name resolves to a QGroupBox have their title checked; rows naming other
    // kinds of control are skipped.
    for (const expectations::ControlRow& control : expectations::kWindowControls) {
        if (auto* group = program_->vrel.findChild<QGroupBox*>(toQString(control.name)))
            QCOMPARE(group->title(), toQString(control.text));
    }
    QVERIFY(!program_->form5.isVisible());
    QVERIFY(!program_->form6.isVisible());
}

// A field must be read-only exactly when it is not an input row. count on a std::set is 0 or 1, so
// it compares cleanly with the bool.
void MainWindowResultsTest::fieldsAreEditableOrReadOnly() {
    std::set<QString> editable;
    for (const expectations::InputRow& input : expectations::kInputRows)
        editable.insert(toQString(input.field));
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>())
        QVERIFY2(field->isReadOnly() != editable.count(field->objectName()),
                 qPrintable(field->objectName()));

    // A read-only field takes no typing; an editable one accepts any text.
    QTest::keyClicks(&edit("Edit36"), QStringLiteral("9"));
    QCOMPARE(edit("Edit36").text(), QStringLiteral("0"));
    // Selecting everything first makes the typed text replace the initial content, so the field
    // must then hold exactly "x y". This shows that no validator rejects text that is not a
    // number.
    edit("Edit2").selectAll();
    QTest::keyClicks(&edit("Edit2"), QStringLiteral("x y"));
    QCOMPARE(edit("Edit2").text(), QStringLiteral("x y"));
}

// Every result is first set to "old", so any result that Degat leaves unwritten still reads "old"
// and fails its comparison.
void MainWindowResultsTest::degatFillsEveryResultWithTheDefaults() {
    setResultsTo(QStringLiteral("old"));
    clickDegat();
    QCOMPARE(reports_, QStringList{});
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        QCOMPARE(edit(spell.minimumField).text(), toQString(spell.defaultMinimum));
        QCOMPARE(edit(spell.maximumField).text(), toQString(spell.defaultMaximum));
    }
}

// A slot on each school-run button records its name when clicked. The recorded list must equal the
// rows in order, so both which buttons Degat clicks and the order of the clicks are checked.
void MainWindowResultsTest::degatStartsTheSchoolRunsAsHiddenClicks() {
    QStringList clicked, expected;
    for (const expectations::SchoolRunRow& run : expectations::kSchoolRuns) {
        const QString name = toQString(run.button);
        QObject::connect(&button(run.button), &QPushButton::clicked,
                         [&clicked, name] { clicked << name; });
        expected << name;
    }
    clickDegat();
    QCOMPARE(clicked, expected);
}

// The first Degat gives a baseline. A second run with the same inputs must give identical texts.
// Then only Edit2 changes, and only the Air, Earth and Light results may differ from the baseline.
void MainWindowResultsTest::changingWisdomChangesOnlyItsSchools() {
    clickDegat();
    std::map<std::string, QString> first;
    for (const std::string& field : expectations::allResultFields())
        first[field] = edit(field).text();
    clickDegat();
    for (const auto& [field, text] : first) QCOMPARE(edit(field).text(), text);

    edit("Edit2").setText(QStringLiteral("200"));
    clickDegat();
    std::set<std::string> changed;
    for (const auto& [field, text] : first) {
        if (edit(field).text() != text)
            changed.insert(field);
    }
    QCOMPARE(changed, expectations::resultFieldsOf({"Air", "Earth", "Light"}));
    QCOMPARE(reports_, QStringList{});
}

// After a run, a result wider than its field shows its first digits, as a native edit control does.
void MainWindowResultsTest::resultsShowFromTheirFirstCharacter() {
    // These inputs make the Light minimum an 18-digit number, wider than its field, without a
    // failure report.
    edit("Edit2").setText(QStringLiteral("2147483536"));
    edit("Edit30").setText(QStringLiteral("64"));
    edit("Edit31").setText(QStringLiteral("1"));
    clickDegat();
    QCOMPARE(reports_, QStringList{});
    const QLineEdit& lightMinimum = edit("Edit107");
    QCOMPARE(lightMinimum.text(), QStringLiteral("838488366986795520"));
    QVERIFY(lightMinimum.fontMetrics().horizontalAdvance(lightMinimum.text()) >
            lightMinimum.width());
    // A caret at position 0 in every result keeps the start of its text in view.
    for (const std::string& field : expectations::allResultFields())
        QVERIFY2(edit(field).cursorPosition() == 0, field.c_str());
}

// Each hidden button is hidden and has no focus policy, so Tab never lands on it. The three
// buttons that are meant to show must be visible.
void MainWindowResultsTest::hiddenButtonsAreNeverShown() {
    for (std::string_view name : expectations::hiddenButtons()) {
        QVERIFY2(button(name).isHidden(), std::string(name).c_str());
        QCOMPARE(button(name).focusPolicy(), Qt::NoFocus);
    }
    for (const char* name : {"Button1", "Button14", "Button15"})
        QVERIFY2(button(name).isVisible(), name);
}

QTEST_MAIN(MainWindowResultsTest)
#include "main_window_results_test.moc"
