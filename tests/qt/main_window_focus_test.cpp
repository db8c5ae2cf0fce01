// The keyboard focus: where it opens, the Tab order, selection on entry, and the keys that press
// the focused button or reach the menu bar.

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "tests/qt/main_window_fixture.h"
#include "tests/qt/modal.h"
#include "tests/qt/patience.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

class MainWindowFocusTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void tabOrder();
    void keyboardEntrySelectsMouseEntryPlacesTheCaret();
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
    void loneAltAndF10HighlightTheFirstMenu_data();
    void loneAltAndF10HighlightTheFirstMenu();
};

void MainWindowFocusTest::tabOrder() {
    QLineEdit& first = edit(expectations::kInitialFocus);
    // At startup the focus is on the initial field, with its whole text selected.
    QCOMPARE(QApplication::focusWidget(), &first);
    QCOMPARE(first.selectedText(), first.text());

    QStringList expected;
    for (const std::string& stop : expectations::tabStopNames()) expected << QString::fromStdString(stop);

    QStringList reached;
    // Presses Tab once per expected stop, recording each widget reached; after the last press the
    // focus must be back on the first stop.
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        reached << focus->objectName();
        // Each field reached by Tab has its whole text selected, so typing replaces it.
        if (auto* field = qobject_cast<QLineEdit*>(focus))
            QVERIFY2(field->selectedText() == field->text(), qPrintable(field->objectName()));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(reached, expected);
    QCOMPARE(QApplication::focusWidget(), &first);  // round the window and back

    // One Backtab from the first stop wraps backwards to the last stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.back());
}

void MainWindowFocusTest::keyboardEntrySelectsMouseEntryPlacesTheCaret() {
    QLineEdit& wisdom = edit("Edit2");
    wisdom.setText(QStringLiteral("12345"));
    // The click lands 15 pixels right of the centre, so the caret sits inside the text, past its
    // start, and nothing is selected.
    QTest::mouseClick(&wisdom, Qt::LeftButton, {}, wisdom.rect().center() + QPoint(15, 0));
    QCOMPARE(QApplication::focusWidget(), &wisdom);
    QVERIFY(!wisdom.hasSelectedText());
    QVERIFY(wisdom.cursorPosition() > 0);

    QTest::keyClick(&wisdom, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &edit("Edit6"));
    // Edit6 follows Edit2 in the Tab order, and entering it by keyboard selects its whole text.
    QCOMPARE(edit("Edit6").selectedText(), QStringLiteral("Intelligence"));
    QTest::keyClick(&edit("Edit6"), Qt::Key_Backtab);
    QCOMPARE(wisdom.selectedText(), QStringLiteral("12345"));
    // Backtab selected all of "12345", so typing "40" replaces it instead of inserting.
    QTest::keyClicks(&wisdom, QStringLiteral("40"));
    QCOMPARE(wisdom.text(), QStringLiteral("40"));
}

void MainWindowFocusTest::returnAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("showsMessage");
    // Degat and two help buttons are pressed with Return and with keypad Enter; keypad Enter
    // carries KeypadModifier as a real keypad key does.
    QTest::newRow("Degat, Return") << "Button15" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Degat, keypad Enter")
        << "Button15" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Aide, Return") << "Button14" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("power Aide, keypad Enter")
        << "Button1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
}

void MainWindowFocusTest::returnAndEnterPressTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, showsMessage);
    QPushButton& pressed = this->button(button.toStdString());
    pressed.setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(&pressed, &QPushButton::clicked);
    const auto press = [&] {
        QTest::keyClick(&pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    // A help button opens a modal message, so the key press goes through whileModal, which must
    // return true; the window callback does nothing.
    if (showsMessage) {
        QVERIFY(vrel::qt::testing::whileModal(press, [](QWidget&) {}));
    } else {
        // For Degat, every result field is marked "old", and the single key press must rewrite all
        // of them.
        setResultsTo(QStringLiteral("old"));
        press();
        QCOMPARE(resultFieldsChangedFrom(QStringLiteral("old")), expectations::allResultFields());
    }
    // The spy counts clicked emissions; exactly one shows that the key pressed the button once.
    QCOMPARE(clicks.count(), 1);
}

namespace {

// How many of the pixels of two images of the same size differ.
int differingPixels(const QImage& before, const QImage& after) {
    // Counts over before's dimensions; the caller grabs the same item rectangle both times, so
    // both images have that size.
    int differing = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            differing += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

}  // namespace

// A lone Alt or F10 highlights "Fichier" without opening it, visibly: most of the item's pixels
// change, and come back when Escape leaves. Escape goes back to the field with its selection as
// it was, so that the next digit typed replaces the selection.
void MainWindowFocusTest::loneAltAndF10HighlightTheFirstMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    // anchor and caret are positions in "12345": 1 to 4 and 4 to 1 both select "234", with the
    // caret at 4 or at 1, and 2 to 2 selects nothing.
    QTest::newRow("Alt, selected forwards") << int(Qt::Key_Alt) << 1 << 4;
    QTest::newRow("F10, selected backwards") << int(Qt::Key_F10) << 4 << 1;
    QTest::newRow("F10, caret only") << int(Qt::Key_F10) << 2 << 2;
}

void MainWindowFocusTest::loneAltAndF10HighlightTheFirstMenu() {
    QFETCH(int, key);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QLineEdit& wisdom = edit("Edit2");
    wisdom.setFocus(Qt::MouseFocusReason);
    wisdom.setText(QStringLiteral("12345"));
    // A negative length selects backwards, which leaves the caret at caret rather than at the far
    // end of the selection.
    wisdom.setSelection(anchor, caret - anchor);
    const QString selected = wisdom.selectedText();
    auto* bar = program_->vrel.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    auto* file = program_->vrel.findChild<QMenu*>(QStringLiteral("Fichier1"));
    // Only the Fichier item's rectangle is grabbed, so the pixel counts measure that item alone.
    const QRect fileItem = bar->actionGeometry(file->menuAction());
    const auto itemPixels = [&] { return bar->grab(fileItem).toImage(); };
    const QImage unfocused = itemPixels();

    if (key == Qt::Key_Alt) {
        // A lone Alt is a press carrying AltModifier and then a release with no modifier, with no
        // other key between them.
        QTest::keyPress(&wisdom, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&wisdom, Qt::Key_Alt, Qt::NoModifier);
    } else {
        QTest::keyClick(&wisdom, Qt::Key(key));
    }
    // The focus reaches the menu bar through the event loop, so the comparison is retried within
    // the patience limit.
    VREL_TRY_COMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), file->menuAction());
    QVERIFY(!file->isVisible());
    const int changed = differingPixels(unfocused, itemPixels());
    // More than half the item's pixels must change: for an item of 50 by 20 pixels, at least 501
    // of 1000.
    QVERIFY2(changed * 2 > fileItem.width() * fileItem.height(),
             qPrintable(QStringLiteral("%1 of the item's %2 pixels changed")
                            .arg(changed)
                            .arg(fileItem.width() * fileItem.height())));

    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &wisdom);
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(differingPixels(unfocused, itemPixels()), 0);
    QCOMPARE(wisdom.selectedText(), selected);
    QCOMPARE(wisdom.cursorPosition(), caret);
    QTest::keyClicks(&wisdom, QStringLiteral("9"));
    const int from = std::min(anchor, caret);
    // The "9" replaces the selected range: with anchor 4 and caret 1, from is 1 and the length 3,
    // so "12345" becomes "195"; with the caret only at 2, the length is 0 and "9" is inserted,
    // giving "129345".
    QCOMPARE(wisdom.text(), QStringLiteral("12345").replace(from, std::abs(caret - anchor), u'9'));
}

QTEST_MAIN(MainWindowFocusTest)
#include "main_window_focus_test.moc"
