// What assistive technology reads of the main window: a name for every field, read-only fields
// read-only, results readable and selectable.

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <set>

#include "tests/qt/main_window_fixture.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

namespace {

QAccessibleInterface& accessible(QObject& object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&object);
    if (found == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object.objectName()));
    return *found;
}

}  // namespace

class MainWindowAccessibilityTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { loadQtTranslations(*qApp); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void accessibleNamesSayWhatEachFieldIs();
    void readOnlyFieldsAreReadOnlyForAssistiveTechnology();
};

void MainWindowAccessibilityTest::accessibleNamesSayWhatEachFieldIs() {
    // Spot checks, then every row of the tables.
    const std::pair<const char*, const char*> named[] = {
        {"Edit1", "Intelligence"},
        {"Edit2", "Sagesse"},
        {"Edit112", "Level"},
        {"Edit6", "Intelligence"},
        {"Edit15", "Feu Vous"},
        {"Edit16", "Feu Ennemi"},
        {"Edit33", "Necromancie Vous"},
        {"Edit34", "Necromancie Ennemi"},
        {"Edit19", "Vous"},
        {"Edit32", "Necro"},
        {"Edit36", "Fire dart Degat min"},
        {"Edit47", "Fire dart Degat max"},
        {"Edit144", "Degat max"},
        {"Edit3", "Fire dart"},
        {"Edit145", "Mana Burst Degat max"},
    };
    for (const auto& [field, name] : named)
        QCOMPARE(accessible(edit(field)).text(QAccessible::Name), QString::fromUtf8(name));
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        const QString display = toQString(spell.displayName);
        QCOMPARE(accessible(edit(spell.nameField)).text(QAccessible::Name), display);
        QCOMPARE(accessible(edit(spell.minimumField)).text(QAccessible::Name),
                 display + QStringLiteral(" Degat min"));
        QCOMPARE(accessible(edit(spell.maximumField)).text(QAccessible::Name),
                 display + QStringLiteral(" Degat max"));
        // The French name stays, and the colour is not the only cue.
        const QString passes = spell.colour == expectations::kRed
                                   ? QStringLiteral("passe la CA")
                                   : QStringLiteral("ne passe pas la CA");
        QCOMPARE(accessible(edit(spell.nameField)).text(QAccessible::Description),
                 toQString(spell.tooltip) + QStringLiteral(", ") + passes);
        QCOMPARE(accessible(edit(spell.minimumField)).text(QAccessible::Description), QString());
    }
    for (const expectations::PowerRow& row : expectations::kPowerRows) {
        const QString caption = toQString(expectations::groupCaptionOf(row.school));
        QCOMPARE(accessible(edit(row.powerField)).text(QAccessible::Name),
                 caption + QStringLiteral(" Vous"));
        QCOMPARE(accessible(edit(row.resistanceField)).text(QAccessible::Name),
                 caption + QStringLiteral(" Ennemi"));
    }

    // No field is known by its group's caption alone, and no two values share a name.
    std::set<QString> valueNames;
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>()) {
        const QString name = accessible(*field).text(QAccessible::Name);
        const auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
        QVERIFY2(!name.isEmpty(), qPrintable(field->objectName()));
        if (name == group->title())
            QCOMPARE(field->text(), name);  // a heading such as "Feu" says its own text
        if (!field->isReadOnly() || field->text() == QStringLiteral("0"))
            QVERIFY2(valueNames.insert(name).second, qPrintable(name));
    }
    QCOMPARE(valueNames.size(),
             expectations::kInputRows.size() + expectations::allResultFields().size());
    QCOMPARE(accessible(*program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox2")))
                 .text(QAccessible::Name),
             QStringLiteral("Puissance/Resistance"));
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
    QCOMPARE(result.role(), QAccessible::EditableText);
    QCOMPARE(result.text(QAccessible::Value), QStringLiteral("8"));
    QAccessibleTextInterface* text = result.textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 1);
    QCOMPARE(text->text(0, 1), QStringLiteral("8"));
    QAccessibleTextInterface* heading = accessible(edit("Edit6")).textInterface();
    heading->setSelection(0, 0, 5);
    QCOMPARE(edit("Edit6").selectedText(), QStringLiteral("Intel"));
    int start = -1, end = -1;
    heading->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 5));
}

QTEST_MAIN(MainWindowAccessibilityTest)
#include "main_window_accessibility_test.moc"
