// Editing the fields: pasting keeps the first line, read-only fields take nothing, a field takes
// 32767 characters and no more, and the context menu is French.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>

#include "tests/qt/main_window_fixture.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

namespace {

// Opens field's context menu as a right click does; calls use on it while it is open, then
// closes it. Returns the texts of its items without their access keys and shortcuts.
QStringList withContextMenu(QLineEdit& field, const std::function<void(QMenu&)>& use = {}) {
    // The event carries the field's centre in local and in global coordinates, as a right click at
    // that spot would deliver it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, field.rect().center(),
                            field.mapToGlobal(field.rect().center()));
    QApplication::sendEvent(&field, &event);
    // The line edit opens its context menu as a popup while handling the event, so it is the
    // active popup when sendEvent returns; when none opened, the list holds one marker text, and
    // any comparison with real items fails visibly.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return {QStringLiteral("no context menu")};
    QStringList items;
    // Separators are skipped; for an item such as "Co&ller\tCtrl+V", section keeps what comes
    // before the tab and remove drops the ampersand, giving "Coller".
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    // use runs while the menu is still open, so it can trigger one of the menu's actions before
    // close.
    if (use)
        use(*menu);
    menu->close();
    return items;
}

}  // namespace

class MainWindowEditingTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void pastedLineBreakIsNoFailure();
    void fieldTakes32767CharactersTypedOrPasted();
    void contextMenuIsFrench_data();
    void contextMenuIsFrench();
};

// Every way of pasting is crossed with every clipboard text, so three ways and seven cases give
// twenty-one rows, each tagged "way, case".
void MainWindowEditingTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("result");
    const QStringList ways{QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
                           QStringLiteral("context menu")};
    // Each case starts from "100": "at the caret" inserts the first line "25" at position 1,
    // giving "12500"; "CR" appends "7" at position 3, giving "1007"; "line break first" replaces
    // the first character with an empty first line, leaving "00".
    for (const QString& how : ways) {
        // addRow returns the new row's stream; the lambda pushes the way and returns that stream's
        // address, which the caller dereferences to push the other columns.
        const auto row = [&how](const char* name) {
            return &(QTest::addRow("%s, %s", qPrintable(how), name) << how);
        };
        // The field holds "100"; the selection is replaced by the pasted text.
        *row("LF over everything") << "25\n" << 0 << 3 << "25";
        *row("CRLF and a second line") << "25\r\n30" << 0 << 3 << "25";
        *row("at the caret") << "25\nxx" << 1 << 0 << "12500";
        *row("CR") << "7\r8" << 3 << 0 << "1007";
        *row("Unicode line separator") << QString::fromUtf8("4\u20285") << 0 << 3 << "4";
        *row("line break first") << "\n25" << 0 << 1 << "00";
        *row("no line break") << "2 5\t6" << 0 << 3 << "2 5\t6";
    }
}

void MainWindowEditingTest::pasteKeepsTheFirstLine() {
    QFETCH(QString, how);
    QFETCH(QString, pasted);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, result);
    QLineEdit& power = edit("Edit15");
    power.setFocus(Qt::MouseFocusReason);
    power.setSelection(selectionStart, selectionLength);
    // With a zero length there is nothing selected to replace, so the caret is placed at
    // selectionStart and the paste inserts there.
    if (selectionLength == 0)
        power.setCursorPosition(selectionStart);
    // The clipboard is the system's, shared by every row, so each row sets it just before pasting.
    QGuiApplication::clipboard()->setText(pasted);

    if (how == QLatin1String("Ctrl+V")) {
        QTest::keyClick(&power, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("Shift+Insert")) {
        QTest::keyClick(&power, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        // On the context-menu way, the item whose text starts with the paste caption, access key
        // included, is triggered while the menu is open.
        withContextMenu(power, [](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->text().startsWith(QStringLiteral("Co&ller")))
                    action->trigger();
            }
        });
    }
    QCOMPARE(power.text(), result);

    // Nothing is pasted into a read-only field.
    QLineEdit& result0 = edit("Edit36");
    result0.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&result0, Qt::Key_V, Qt::ControlModifier);
    // The result field holds "0" after startup and must still hold it, though the clipboard still
    // holds the row's text.
    QCOMPARE(result0.text(), QStringLiteral("0"));
}

void MainWindowEditingTest::pastedLineBreakIsNoFailure() {
    QLineEdit& intelligence = edit("Edit1");
    // The whole text is selected, so the pasted "25\n" replaces it and only "25" stays.
    intelligence.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("25\n"));
    QTest::keyClick(&intelligence, Qt::Key_V, Qt::ControlModifier);
    clickDegat();
    // No report means the run completed without a failure caused by the pasted text.
    QCOMPARE(reports_, QStringList{});
    const expectations::SpellRow& fireDart = expectations::spellRowNamed("Fire dart");
    // The Fire dart minimum must come out as the default listed for it in the expectations.
    QCOMPARE(edit(fireDart.minimumField).text(), toQString(fireDart.defaultMinimum));
}

void MainWindowEditingTest::fieldTakes32767CharactersTypedOrPasted() {
    // Every field that has an initial text carries the limit of 32767 characters.
    for (const auto& [name, text] : expectations::initialFieldTexts())
        QCOMPARE(edit(name).maxLength(), 32767);

    QLineEdit& intelligence = edit("Edit1");
    intelligence.setFocus(Qt::MouseFocusReason);
    // Typed: one character short of the limit, the first key is taken and the next is not.
    intelligence.setText(QString(32766, u'1'));
    // end(false) moves the caret to the end without selecting, so the keys typed next are
    // appended.
    intelligence.end(false);
    // 32766 ones and the "2" reach 32767 characters, so the "3" is refused.
    QTest::keyClicks(&intelligence, QStringLiteral("23"));
    QCOMPARE(intelligence.text(), QString(32766, u'1') + u'2');

    // Pasted over the whole text: cut to the limit; into a full field: nothing.
    QGuiApplication::clipboard()->setText(QString(40000, u'9'));
    intelligence.selectAll();
    QTest::keyClick(&intelligence, Qt::Key_V, Qt::ControlModifier);
    // The 40000 nines replace the whole selected text, but only the first 32767 of them are kept.
    QCOMPARE(intelligence.text(), QString(32767, u'9'));
    QGuiApplication::clipboard()->setText(QStringLiteral("8"));
    // The field is full and nothing is selected, so pasting "8" at the start would pass the limit
    // and the text must stay as it is.
    intelligence.setCursorPosition(0);
    QTest::keyClick(&intelligence, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(intelligence.text(), QString(32767, u'9'));
}

// Qt's own texts are French: the fields' context menu.
void MainWindowEditingTest::contextMenuIsFrench_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("items");
    // An editable field lists the undo, redo, cut, copy, paste, delete and select-all items;
    // withContextMenu drops the separators between them.
    QTest::newRow("editable") << "Edit1" << QStringList{QString::fromUtf8("Annuler"),
                                                        QString::fromUtf8("Rétablir"),
                                                        QString::fromUtf8("Couper"),
                                                        QString::fromUtf8("Copier"),
                                                        QString::fromUtf8("Coller"),
                                                        QString::fromUtf8("Supprimer"),
                                                        QString::fromUtf8("Tout sélectionner")};
    // A read-only field offers only copy and select all.
    QTest::newRow("read-only") << "Edit36"
                               << QStringList{QString::fromUtf8("Copier"),
                                              QString::fromUtf8("Tout sélectionner")};
}

void MainWindowEditingTest::contextMenuIsFrench() {
    QFETCH(QString, field);
    QFETCH(QStringList, items);
    // The data column is a QString, and the fixture's edit takes a std::string_view, hence the
    // conversion.
    QCOMPARE(withContextMenu(edit(field.toStdString())), items);
}

QTEST_MAIN(MainWindowEditingTest)
#include "main_window_editing_test.moc"
