// The small layer over Qt Widgets: application title, access keys, tooltip timing, message boxes,
// failure reporting and the carrying of failures across raised clicks.

#include <QClipboard>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <stdexcept>

#include "access_keys.h"
#include "app_title.h"
#include "failure.h"
#include "handler_guard.h"
#include "message_boxes.h"
#include "modal.h"
#include "start_up.h"
#include "tooltip_style.h"

using namespace vrel::ui;

// Each private slot is one Qt Test function; a slot ending in _data fills the rows that the slot
// of the same name reads with QFETCH.
class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void titleFromExecutable_data();
    void titleFromExecutable();
    void accessKeys_data();
    void accessKeys();
    void tooltipTiming();
    void messageBoxIsPressedByEnterAndEscape_data();
    void messageBoxIsPressedByEnterAndEscape();
    void messageBoxShowsTextAsTyped();
    void ctrlCCopiesTheBox();
    void failureInAClickedHandlerIsReportedOnce();
    void failureCrossesRaisedClicks();
    void failureTextOfOtherExceptions();
    void defaultReporterShowsAnErrorBox();
    void showCommand_data();
    void showCommand();
};

// The rows show the rule: the directory is dropped at the last / or \, the name is cut at its
// first dot, and its first character is kept while the rest is lowercased. For example,
// C:\Jeux.v2\VREL.EXE gives VREL and then Vrel, since the dot in the directory cuts nothing, and
// "/opt/.hidden" gives an empty title.
void ToolkitTest::titleFromExecutable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case") << "SPELLS.EXE"
                                << "Spells";
    QTest::newRow("cut at the first dot") << "Calc.old.exe"
                                          << "Calc";
    QTest::newRow("unix directory") << "/usr/local/bin/Thaumix"
                                    << "Thaumix";
    QTest::newRow("windows directory") << "C:\\Jeux.v2\\VREL.EXE"
                                       << "Vrel";
    QTest::newRow("first character kept") << "thAUMIX"
                                          << "thaumix";
    QTest::newRow("accented") << QString::fromUtf8("ÉCLAIR.exe") << QString::fromUtf8("Éclair");
    QTest::newRow("nothing before the dot") << "/opt/.hidden"
                                            << "";
}

void ToolkitTest::titleFromExecutable() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(vrel::ui::titleFromExecutable(path), title);
}

// Each caption takes as access key its first letter or digit not yet used by an earlier caption,
// case ignored, and marks it with &. With Aide, apropos and PA, A goes to Aide, a is taken so
// apropos gets p, and PA finds P and A both taken and stays unmarked.
void ToolkitTest::accessKeys_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("keyed");
    QTest::newRow("menu bar") << QStringList{"Fichier", "?"} << QStringList{"&Fichier", "?"};
    QTest::newRow("help menu") << QStringList{"Aide", "Copyright"}
                               << QStringList{"&Aide", "&Copyright"};
    QTest::newRow("first letter taken, case ignored")
        << QStringList{"Aide", "apropos", "PA"} << QStringList{"&Aide", "a&propos", "PA"};
    // Spaces and "-" are passed over, so "- 1a" takes a, because 1 is already used by the first
    // caption.
    QTest::newRow("digits and skipped marks")
        << QStringList{"1 - Un", "- 1a"} << QStringList{"&1 - Un", "- 1&a"};
    // A literal & is doubled so Qt shows it instead of reading it as a key mark.
    QTest::newRow("ampersand doubled") << QStringList{"R&D"} << QStringList{"&R&&D"};
    QTest::newRow("nothing free") << QStringList{"Ab", "ba", "AB"}
                                  << QStringList{"&Ab", "&ba", "AB"};
}

void ToolkitTest::accessKeys() {
    QFETCH(QStringList, captions);
    QFETCH(QStringList, keyed);
    QCOMPARE(withAccessKeys(captions), keyed);
}

void ToolkitTest::tooltipTiming() {
    // The wrapped Fusion style answers every hint except the two tooltip delays, which are 500 and
    // 2500 milliseconds.
    TooltipTimingStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 2500);
    // Everything else is the base style's.
    QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
    QCOMPARE(style.styleHint(QStyle::SH_LineEdit_PasswordCharacter),
             base->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
    // A second Fusion instance serves as the reference and is deleted here.
    delete base;
}

void ToolkitTest::messageBoxIsPressedByEnterAndEscape_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Return, Enter and Escape each close the box and record its only button, OK, as clicked.
void ToolkitTest::messageBoxIsPressedByEnterAndEscape() {
    QFETCH(int, key);
    ProgramMessageBox box(QMessageBox::NoIcon, QStringLiteral("Texte"));
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QCOMPARE(box.windowTitle(), applicationTitle());
    QCOMPARE(box.buttons().size(), 1);
    QCOMPARE(box.buttons().front()->text(), QStringLiteral("OK"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key(key));
    QVERIFY(!box.isVisible());
    QCOMPARE(box.clickedButton(), box.buttons().front());
}

void ToolkitTest::messageBoxShowsTextAsTyped() {
    ProgramMessageBox box(QMessageBox::Critical, QStringLiteral("'<b>25</b>' n'est pas"));
    // Plain text, so the tags in the message are shown as typed rather than as bold.
    QCOMPARE(box.textFormat(), Qt::PlainText);
    QCOMPARE(box.icon(), QMessageBox::Critical);
}

void ToolkitTest::ctrlCCopiesTheBox() {
    ProgramMessageBox box(QMessageBox::NoIcon, QStringLiteral("Une ligne."));
    box.setWindowTitle(QStringLiteral("Thaumix"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Cleared first so text left from elsewhere cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the title, text and button captions between dashed lines, and the box stays
    // open afterwards.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("---------------------------\n"
                                                                  "Thaumix\n"
                                                                  "---------------------------\n"
                                                                  "Une ligne.\n"
                                                                  "---------------------------\n"
                                                                  "OK   \n"
                                                                  "---------------------------\n"));
    QVERIFY(box.isVisible());
}

void ToolkitTest::failureInAClickedHandlerIsReportedOnce() {
    QStringList reports;
    // The reporter only collects texts here, so the test can count reports without a dialog.
    HandlerGuard guard([&](const QString& text) { reports << text; });
    QPushButton button;
    int afterFailure = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        guard.run([&] {
            throw vrel::Failure::notAnInteger("abc");
            ++afterFailure;
        });
    });
    // The click runs the handler inside guard.run, which catches the Failure and reports its
    // message once; the increment after the throw is never reached.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(reports,
             QStringList{QString::fromUtf8("'abc' n'est pas une valeur entière correcte.")});
    QCOMPARE(afterFailure, 0);
    // A run that throws nothing reports nothing, so no failure stays pending in the guard.
    guard.run([] {});
    QCOMPARE(reports.size(), 1);
}

// The visible button raises the hidden one's click, as "Degat" starts the school runs; a failure
// in the hidden one's handler must end the visible one's handler and be reported once.
void ToolkitTest::failureCrossesRaisedClicks() {
    QStringList reports;
    HandlerGuard guard([&](const QString& text) { reports << text; });
    QPushButton outer, inner;
    inner.hide();
    QStringList steps;
    bool innerFails = true;
    QObject::connect(&inner, &QPushButton::clicked, [&] {
        guard.run([&] {
            steps << "inner";
            if (innerFails)
                throw vrel::Failure::divisionByZero();
        });
    });
    QObject::connect(&outer, &QPushButton::clicked, [&] {
        guard.run([&] {
            steps << "outer";
            guard.raiseClick(inner);
            steps << "after inner";
        });
    });

    QTest::mouseClick(&outer, Qt::LeftButton);
    // The steps stop at "inner" because the outer handler went no further than raiseClick.
    QCOMPARE(steps, (QStringList{"outer", "inner"}));
    QCOMPARE(reports, QStringList{"Division par zéro en virgule flottante."});

    // Nothing is left over from the failure: the next run goes through.
    steps.clear();
    innerFails = false;
    QTest::mouseClick(&outer, Qt::LeftButton);
    QCOMPARE(steps, (QStringList{"outer", "inner", "after inner"}));
    QCOMPARE(reports.size(), 1);

    // Raised from code that is not itself a handler, the failure comes out of raiseClick.
    innerFails = true;
    QVERIFY_THROWS_EXCEPTION(vrel::Failure, guard.raiseClick(inner));
    // Coming out of raiseClick, the failure is not also reported.
    QCOMPARE(reports.size(), 1);
}

void ToolkitTest::failureTextOfOtherExceptions() {
    // Messages of standard exceptions get a full stop when they lack one and keep the one they
    // have, as "fini." shows; a Failure gives its own French text.
    QCOMPARE(failureText(std::make_exception_ptr(std::out_of_range("no field named Edit999"))),
             QStringLiteral("no field named Edit999."));
    QCOMPARE(failureText(std::make_exception_ptr(vrel::Failure::invalidOperation())),
             QStringLiteral("Opération en virgule flottante incorrecte."));
    QCOMPARE(failureText(std::make_exception_ptr(std::runtime_error("fini."))),
             QStringLiteral("fini."));
}

void ToolkitTest::defaultReporterShowsAnErrorBox() {
    HandlerGuard guard;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // whileModal runs the first function and hands the modal window it opens to the second, which
    // copies out the box's fields; the cast relies on that window being a QMessageBox.
    const bool shown =
        testing::whileModal([&] { guard.run([] { throw vrel::Failure::notAnInteger("1.5"); }); },
                            [&](QWidget& modal) {
                                auto& box = static_cast<QMessageBox&>(modal);
                                text = box.text();
                                caption = box.windowTitle();
                                icon = box.icon();
                                buttons = box.buttons().size();
                            });
    QVERIFY(shown);
    QCOMPARE(text, QString::fromUtf8("'1.5' n'est pas une valeur entière correcte."));
    QCOMPARE(caption, applicationTitle());
    // With no reporter given, the guard shows a critical box with the application title and one
    // button.
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
}

void ToolkitTest::showCommand_data() {
    QTest::addColumn<int>("showWindow");
    QTest::addColumn<int>("command");
    // Windows show commands map to three values. The rows expect 2, minimized with activation, to
    // give Normal, while 7, minimized without activation, gives Minimized, and 10 gives Normal.
    QTest::newRow("SW_SHOWNORMAL") << 1 << int(ShowCommand::Normal);
    QTest::newRow("SW_SHOWMINIMIZED") << 2 << int(ShowCommand::Normal);
    QTest::newRow("SW_SHOWMAXIMIZED") << 3 << int(ShowCommand::Maximized);
    QTest::newRow("SW_SHOWMINNOACTIVE") << 7 << int(ShowCommand::Minimized);
    QTest::newRow("SW_SHOWDEFAULT") << 10 << int(ShowCommand::Normal);
}

void ToolkitTest::showCommand() {
    QFETCH(int, showWindow);
    QFETCH(int, command);
    QCOMPARE(int(showCommandFromWindows(showWindow)), command);
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
