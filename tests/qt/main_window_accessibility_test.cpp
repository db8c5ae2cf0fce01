// What assistive technology reads of the main window: a name for every field, read-only fields
// read-only, results readable and selectable.

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <set>

#include "tests/expectations/accessible_fields.h"
#include "tests/qt/main_window_fixture.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

namespace {

// Returns the accessible interface Qt provides for object, and stops the whole run with qFatal
// when there is none, so callers can chain a query on the result without a null check.
QAccessibleInterface& accessible(QObject& object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&object);
    if (found == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object.objectName()));
    return *found;
}

}  // namespace

// Each test function gets a freshly started program from init() and drops it in cleanup(), so no
// field text, focus or selection carries over from one test to the next.
class MainWindowAccessibilityTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void accessibleNamesSayWhatEachFieldIs();
    void readOnlyFieldsAreReadOnlyForAssistiveTechnology();
};

void MainWindowAccessibilityTest::accessibleNamesSayWhatEachFieldIs() {
    // Each listed field must report exactly its expected accessible name and description;
    // field.field is the object name looked up through the fixture's edit.
    for (const expectations::AccessibleField& field : expectations::kAccessibleFields) {
        QLineEdit& named = edit(field.field);
        QCOMPARE(accessible(named).text(QAccessible::Name), toQString(field.name));
        QCOMPARE(accessible(named).text(QAccessible::Description), toQString(field.description));
    }

    // No field is known by its group's caption alone, and no two fields or visible buttons
    // share a name.
    std::set<QString> names;
    // Walks every line edit in the main window, not only the listed ones, so an unlisted field
    // without a proper name fails here too.
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>()) {
        const QString name = accessible(*field).text(QAccessible::Name);
        const auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
        QVERIFY2(!name.isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(name != group->title(), qPrintable(field->objectName()));
        // insert gives false in second when the name is already in the set, which is how a shared
        // name is caught; the failure message is that name.
        QVERIFY2(names.insert(name).second, qPrintable(name));
    }
    // Every name inserted was distinct, so the set's size is the number of line edits; this ties
    // the window's line edits to the listed fields one for one.
    QCOMPARE(names.size(), expectations::kAccessibleFields.size());
    for (const expectations::AccessibleButton& button : expectations::kAccessibleButtons) {
        auto* push = program_->vrel.findChild<QPushButton*>(toQString(button.button));
        QVERIFY2(push != nullptr, button.button.data());
        QCOMPARE(push->text(), toQString(button.text));
        const QString name = accessible(*push).text(QAccessible::Name);
        QCOMPARE(name, toQString(button.name));
        // Button names go into the same set as the field names, so a button may share its name
        // with no field and no other button.
        QVERIFY2(names.insert(name).second, qPrintable(name));
    }
    QCOMPARE(accessible(*program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox2")))
                 .text(QAccessible::Name),
             QStringLiteral("Puissance/Resistance"));
    QCOMPARE(accessible(*program_->vrel.menuBar()).text(QAccessible::Name),
             toQString(expectations::kMenuBarName));
}

void MainWindowAccessibilityTest::readOnlyFieldsAreReadOnlyForAssistiveTechnology() {
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>()) {
        const QAccessible::State state = accessible(*field).state();
        QVERIFY2(bool(state.readOnly) == field->isReadOnly(), qPrintable(field->objectName()));
        QVERIFY2(bool(state.editable) == !field->isReadOnly(), qPrintable(field->objectName()));
    }

    // A result still reads, selects and follows its text for a screen reader.
    clickDegat();
    QAccessibleInterface& result = accessible(edit("Edit36"));
    // A read-only result still has the EditableText role, so a screen reader treats it as text to
    // read and select rather than as a label.
    QCOMPARE(result.role(), QAccessible::EditableText);
    // Edit36 is a result field, and after one Degat run with the startup inputs its value is the
    // single character checked here and below.
    QCOMPARE(result.text(QAccessible::Value), QStringLiteral("8"));
    QAccessibleTextInterface* text = result.textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 1);
    QCOMPARE(text->text(0, 1), QStringLiteral("8"));
    QAccessibleTextInterface* heading = accessible(edit("Edit6")).textInterface();
    // Selects characters 0 to 5 through the accessibility interface; the widget's own selection
    // must follow, so its selected text is the first five characters.
    heading->setSelection(0, 0, 5);
    QCOMPARE(edit("Edit6").selectedText(), QStringLiteral("Intel"));
    int start = -1, end = -1;
    // Reading the selection back through the same interface must give the same range; comparing it
    // as a pair shows both bounds on failure.
    heading->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 5));
}

QTEST_MAIN(MainWindowAccessibilityTest)
#include "main_window_accessibility_test.moc"
