// Tooltips: the spell names show their French names, nothing else shows one.

#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <map>

#include "tests/qt/main_window_fixture.h"
#include "tests/qt/patience.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

class MainWindowTooltipsTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void tooltipsOnSpellNamesOnly();
};

namespace {

// Delivers the event that resting the mouse on field's centre delivers.
void hover(QLineEdit& field) {
    QHelpEvent event(QEvent::ToolTip, field.rect().center(),
                     field.mapToGlobal(field.rect().center()));
    QApplication::sendEvent(&field, &event);
}

}  // namespace

void MainWindowTooltipsTest::tooltipsOnSpellNamesOnly() {
    std::map<QString, QString> tooltips;
    for (const expectations::SpellRow& spell : expectations::kSpellRows)
        tooltips[toQString(spell.nameField)] = toQString(spell.tooltip);
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>()) {
        const auto found = tooltips.find(field->objectName());
        QCOMPARE(field->toolTip(), found == tooltips.end() ? QString() : found->second);
        if (found != tooltips.end())
            QCOMPARE(field->toolTipDuration(), 2500);
    }
    // A field without a tooltip hands the event to its group, then the window: none has one.
    QVERIFY(program_->vrel.toolTip().isEmpty());
    for (const QGroupBox* group : program_->vrel.findChildren<QGroupBox*>())
        QVERIFY2(group->toolTip().isEmpty(), qPrintable(group->objectName()));

    // Hovering over "Fire dart" shows its French name.
    hover(edit("Edit3"));
    VREL_TRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), toQString(expectations::spellRowNamed("Fire dart").tooltip));
    QToolTip::hideText();
    VREL_TRY_VERIFY(!QToolTip::isVisible());

    // Over its result field, nothing: the event is handled as it is delivered, and a tooltip
    // would be showing on return. The next spell name then shows its own, from the same state.
    hover(edit("Edit36"));
    QVERIFY(!QToolTip::isVisible());
    const expectations::SpellRow& next = expectations::spellRowNamed("Flaming Arrow");
    hover(edit(next.nameField));
    VREL_TRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), toQString(next.tooltip));
}

QTEST_MAIN(MainWindowTooltipsTest)
#include "main_window_tooltips_test.moc"
