// The menu and the boxes: the items and their access keys, the Help and About windows opened
// modally, "Quitter", and the two help messages.

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <map>

#include "tests/qt/main_window_fixture.h"
#include "tests/qt/modal.h"
#include "tests/qt/patience.h"
#include "ui/qt/application_title.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

class MainWindowMenuTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void menuAndAccessKeys();
    void menuOpensTheWindowsModally_data();
    void menuOpensTheWindowsModally();
    void quitterClosesTheWindow();
    void helpMessages_data();
    void helpMessages();
};

void MainWindowMenuTest::menuAndAccessKeys() {
    auto* bar = program_->vrel.findChild<QMenuBar*>(toQString(expectations::kMenuBar));
    QVERIFY(bar != nullptr);
    QStringList menus, expectedMenus;
    // The bar's top-level captions are collected in their order on the bar.
    for (QAction* menu : bar->actions()) menus << menu->text();
    for (const expectations::MenuItemRow& row : expectations::kMenuItems) {
        auto* menu = program_->vrel.findChild<QMenu*>(toQString(row.menu));
        QVERIFY2(menu != nullptr, row.menu.data());
        // A menu caption is added only the first time a row names it, so expectedMenus keeps the
        // table's order of first appearance with no duplicate.
        if (!expectedMenus.contains(toQString(row.menuCaption)))
            expectedMenus << toQString(row.menuCaption);
        QCOMPARE(menu->title(), toQString(row.menuCaption));
        auto* action = program_->vrel.findChild<QAction*>(toQString(row.item));
        QVERIFY2(action != nullptr, row.item.data());
        QVERIFY(menu->actions().contains(action));
        QCOMPARE(action->text(), toQString(row.itemCaption));
        // No item has a keyboard shortcut; they are reached through the menus and access keys
        // only.
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(menus, expectedMenus);
    // With one and two items in the two menus, no item outside the table can sit in either of
    // them.
    QCOMPARE(program_->vrel.findChild<QMenu*>(QStringLiteral("Fichier1"))->actions().size(), 1);
    QCOMPARE(program_->vrel.findChild<QMenu*>(QStringLiteral("N1"))->actions().size(), 2);

    // Alt+F opens "Fichier" from the keyboard.
    auto* file = program_->vrel.findChild<QMenu*>(QStringLiteral("Fichier1"));
    // Alt+F sent to a field must open Fichier; the menu appears through the event loop, so its
    // visibility is waited for.
    QTest::keyClick(&edit("Edit1"), Qt::Key_F, Qt::AltModifier);
    VREL_TRY_VERIFY(file->isVisible());
    file->close();
}

void MainWindowMenuTest::menuOpensTheWindowsModally_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("outer");
    // Only items whose row names a window to open get a data row, tagged with that window's
    // caption.
    for (const expectations::MenuItemRow& row : expectations::kMenuItems) {
        if (row.opens.empty())
            continue;
        const expectations::WindowRow& window = expectations::windowRow(row.opens);
        QTest::newRow(std::string(window.caption).c_str())
            << toQString(row.item) << toQString(window.objectName) << toQString(window.caption)
            << QRect(window.outer.left, window.outer.top, window.outer.width,
                     window.outer.height);
    }
}

void MainWindowMenuTest::menuOpensTheWindowsModally() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QRect, outer);
    auto* action = program_->vrel.findChild<QAction*>(item);
    QVERIFY(action != nullptr);

    // Triggering twice must show the program's same form both times, which the identity check
    // against form5 and form6 catches.
    for (int time = 0; time < 2; ++time) {  // shown again, not re-created
        QString shownName, shownCaption;
        QRect shownOuter;
        const QWidget* shownWindow = nullptr;
        bool mainTakesInput = true;
        // QCOMPARE returns only from the function it sits in, so the window callback just records
        // what it sees, and the checks run after whileModal returns.
        QVERIFY(vrel::qt::testing::whileModal([&] { action->trigger(); },
                                              [&](QWidget& modal) {
                                                  shownWindow = &modal;
                                                  shownName = modal.objectName();
                                                  shownCaption = modal.windowTitle();
                                                  shownOuter = modal.frameGeometry();
                                                  // mainTakesInput stays true unless the window is
                                                  // application modal, which would keep input from the
                                                  // main window while it is shown.
                                                  mainTakesInput = modal.windowModality() !=
                                                                   Qt::ApplicationModal;
                                              }));
        QCOMPARE(shownName, window);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownOuter, outer);
        QVERIFY(!mainTakesInput);
        QVERIFY(shownWindow == &program_->form5 || shownWindow == &program_->form6);
        // Once whileModal returns, the form must be hidden again; it is still one of the program's
        // forms, not destroyed.
        QVERIFY(!shownWindow->isVisible());
    }
    // Opening the windows must report no failure.
    QCOMPARE(reports_, QStringList{});
}

void MainWindowMenuTest::quitterClosesTheWindow() {
    auto* quit = program_->vrel.findChild<QAction*>(QStringLiteral("Quitter1"));
    // The action is triggered directly, and the main window must be hidden as soon as trigger
    // returns.
    quit->trigger();
    QVERIFY(!program_->vrel.isVisible());
}

void MainWindowMenuTest::helpMessages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    for (const expectations::HelpButtonRow& row : expectations::kHelpButtons)
        QTest::newRow(std::string(row.button).c_str()) << toQString(row.button) << toQString(row.message);
}

void MainWindowMenuTest::helpMessages() {
    QFETCH(QString, button);
    QFETCH(QString, text);
    QString shownText, caption;
    // icon starts as Critical, so a box that is never seen leaves a value that fails the NoIcon
    // check.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QStringList buttons;
    QVERIFY(vrel::qt::testing::whileModal([&] { this->button(button.toStdString()).click(); },
                                          [&](QWidget& modal) {
                                              auto& box = static_cast<QMessageBox&>(modal);
                                              shownText = box.text();
                                              caption = box.windowTitle();
                                              icon = box.icon();
                                              for (auto* b : box.buttons()) buttons << b->text();
                                          }));
    QCOMPARE(shownText, text);
    // The box's caption is the application title, not a text of its own.
    QCOMPARE(caption, applicationTitle());
    QCOMPARE(icon, QMessageBox::NoIcon);
    // The box offers one button, labelled "OK".
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
}

QTEST_MAIN(MainWindowMenuTest)
#include "main_window_menu_test.moc"
