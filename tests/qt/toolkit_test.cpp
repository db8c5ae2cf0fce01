// The small layer over Qt Widgets: application title, tooltip timing, message boxes, failure
// reporting and the carrying of failures across Qt's raised clicks. The title and access-key
// rules themselves are checked without Qt, in tests/forms_test.cpp.

#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTest>
#include <stdexcept>

#include "ui/qt/application_title.h"
#include "calc/failure.h"
#include "ui/qt/form_font.h"
#include "ui/qt/handler_guard.h"
#include "ui/qt/message_boxes.h"
#include "tests/qt/modal.h"
#include "ui/qt/program_style.h"
#include "ui/qt/qt_text.h"

using namespace vrel::qt;

// Qt Test runs each private slot as one test; a slot ending in _data fills a table of rows, and
// the slot of the same name without that suffix then runs once per row.
class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void applicationTitleOfThisExecutable();
    void tooltipTiming();
    void messageBoxIsPressedByEnterAndEscape_data();
    void messageBoxIsPressedByEnterAndEscape();
    void messageBoxShowsTextAsTyped();
    void ctrlCCopiesTheBox();
    void typedTextIsIsolatedOnlyWhereItNeedsIt_data();
    void typedTextIsIsolatedOnlyWhereItNeedsIt();
    void failureInAClickedHandlerIsReportedOnce();
    void failureCrossesRaisedClicks();
    void defaultReporterShowsAnErrorBox();
    void formFontsResolveAsTheirFamilyLists();
};

void ToolkitTest::applicationTitleOfThisExecutable() {
    // The expected title is a fixed string, so this check holds only for the executable this test
    // is built as.
    QCOMPARE(applicationTitle(), QStringLiteral("qt_toolkit_tests"));
}

void ToolkitTest::tooltipTiming() {
    // Only the two tooltip delays are expected to differ from Fusion: 500 ms before a tooltip
    // appears, and 2500 ms during which a following tooltip shows at once.
    ProgramStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(style.styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 2500);
    // Everything else is the base style's.
    QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
    QCOMPARE(style.styleHint(QStyle::SH_LineEdit_PasswordCharacter),
             base->styleHint(QStyle::SH_LineEdit_PasswordCharacter));
    // Only this reference instance is deleted here; the one given to ProgramStyle is not touched
    // by the test.
    delete base;
}

void ToolkitTest::messageBoxIsPressedByEnterAndEscape_data() {
    // The key is stored as an int and cast back to Qt::Key when it is clicked.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Return, Enter and Escape must each close the box and count as a click on its single OK button,
// so OK serves as both the default and the escape button.
void ToolkitTest::messageBoxIsPressedByEnterAndEscape() {
    QFETCH(int, key);
    ProgramMessageBox box(QMessageBox::NoIcon, QStringLiteral("Texte"));
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QCOMPARE(box.windowTitle(), applicationTitle());
    QCOMPARE(box.buttons().size(), 1);
    QCOMPARE(box.buttons().front()->text(), QStringLiteral("OK"));
    box.show();
    // The key is sent only once the window is exposed, waiting at most patienceMs.
    QVERIFY(QTest::qWaitForWindowExposed(&box, vrel::qt::testing::patienceMs()));
    QTest::keyClick(&box, Qt::Key(key));
    QVERIFY(!box.isVisible());
    QCOMPARE(box.clickedButton(), box.buttons().front());
}

void ToolkitTest::messageBoxShowsTextAsTyped() {
    // With plain text format, the tags stay visible as characters instead of turning 25 bold.
    ProgramMessageBox box(QMessageBox::Critical, QStringLiteral("'<b>25</b>' n'est pas"));
    QCOMPARE(box.textFormat(), Qt::PlainText);
    QCOMPARE(box.icon(), QMessageBox::Critical);
}

void ToolkitTest::typedTextIsIsolatedOnlyWhereItNeedsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The part after the closing quote, shared by every row's expected text.
    const QString tail = QStringLiteral("' n'est pas une valeur enti\u00e8re correcte.");
    QTest::newRow("left to right")
        << QStringLiteral("abc")
        << QStringLiteral("'abc' n'est pas une valeur enti\u00e8re correcte.");
    // A typed Arabic text leads the message: alone it would make the whole sentence right to
    // left.
    const QString arabic = QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 25");
    // Expected text: a quote, then U+2068 (first strong isolate), the typed text, U+2069 (pop
    // directional isolate), then the tail; the left-to-right row gets no marks.
    QTest::newRow("right to left")
        << arabic << u'\'' + (QChar(0x2068) + arabic + QChar(0x2069)) + tail;
    // A right-to-left override placed before the digits; the isolate ends its effect at U+2069, so
    // it cannot reverse the tail.
    const QString override = QChar(0x202E) + QStringLiteral("25");
    QTest::newRow("directional override")
        << override << u'\'' + (QChar(0x2068) + override + QChar(0x2069)) + tail;
}

void ToolkitTest::typedTextIsIsolatedOnlyWhereItNeedsIt() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The report is built as for a thrown failure: the Failure travels as an exception_ptr into
    // reportOf.
    const vrel::forms::FailureReport failure = vrel::forms::reportOf(
        std::make_exception_ptr(vrel::Failure::notAnInteger(typed.toStdString())));
    const QString text = QString::fromStdString(failure.text);
    ProgramMessageBox box(QMessageBox::Critical, failure);
    // The message text is the first QLabel found inside the box's scrolling text area.
    const auto* label = box.textArea().findChild<QLabel*>();
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), shown);
    // The sentence must read left to right, judged both by its characters and by the label's
    // layout direction.
    QVERIFY(!label->text().isRightToLeft());
    QCOMPARE(label->layoutDirection(), Qt::LeftToRight);
    // What is copied is the text itself, with no marks added.
    QVERIFY(box.clipboardText().contains(u'\n' + text + u'\n'));
    QVERIFY(!box.clipboardText().contains(QChar(0x2068)));
    // Other failures are shown as they are.
    QCOMPARE(shownFailureText(vrel::forms::reportOf(
                 std::make_exception_ptr(vrel::Failure::divisionByZero()))),
             QStringLiteral("Division par z\u00e9ro en virgule flottante."));
}

void ToolkitTest::ctrlCCopiesTheBox() {
    ProgramMessageBox box(QMessageBox::NoIcon, QStringLiteral("Une ligne."));
    box.setWindowTitle(QStringLiteral("Thaumix"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, vrel::qt::testing::patienceMs()));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies a plain-text picture of the box: dashed rules around the title, the text and
    // the button row, where each button label is followed by three spaces.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("---------------------------\n"
                                                                  "Thaumix\n"
                                                                  "---------------------------\n"
                                                                  "Une ligne.\n"
                                                                  "---------------------------\n"
                                                                  "OK   \n"
                                                                  "---------------------------\n"));
    // Copying must not close the box.
    QVERIFY(box.isVisible());
}

void ToolkitTest::failureInAClickedHandlerIsReportedOnce() {
    QStringList reports;
    // The reporter records each report's text instead of showing a box.
    HandlerGuard guard([&](const vrel::forms::FailureReport& failure) {
        reports << QString::fromStdString(failure.text);
    });
    QPushButton button;
    int afterFailure = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        guard.run([&] {
            // The throw ends the lambda at once, so the increment below never runs; afterFailure
            // stays 0.
            throw vrel::Failure::notAnInteger("abc");
            ++afterFailure;
        });
    });
    // The click emits clicked, which enters guard.run; the failure is caught there and passed to
    // the reporter instead of leaving Qt's event dispatch.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(reports,
             QStringList{QString::fromUtf8("'abc' n'est pas une valeur entière correcte.")});
    QCOMPARE(afterFailure, 0);
    // An empty run after the failure must not report it a second time.
    guard.run([] {});
    QCOMPARE(reports.size(), 1);
}

// The visible button raises the hidden one's click, as "Degat" starts the school runs; a failure
// in the hidden one's handler must end the visible one's handler and be reported once.
void ToolkitTest::failureCrossesRaisedClicks() {
    QStringList reports;
    HandlerGuard guard([&](const vrel::forms::FailureReport& failure) {
        reports << QString::fromStdString(failure.text);
    });
    QPushButton outer, inner;
    // Hidden, the inner button can be clicked only through raiseClick.
    inner.hide();
    QStringList steps;
    bool innerFails = true;
    QObject::connect(&inner, &QPushButton::clicked, [&] {
        guard.run([&] {
            steps << QStringLiteral("inner");
            if (innerFails)
                throw vrel::Failure::divisionByZero();
        });
    });
    QObject::connect(&outer, &QPushButton::clicked, [&] {
        guard.run([&] {
            steps << QStringLiteral("outer");
            // A failure in inner's handler must also end this handler, so on the first click
            // "after inner" is not recorded.
            guard.raiseClick(inner);
            steps << QStringLiteral("after inner");
        });
    });

    QTest::mouseClick(&outer, Qt::LeftButton);
    QCOMPARE(steps, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));
    QCOMPARE(reports, QStringList{QStringLiteral("Division par zéro en virgule flottante.")});

    // Nothing is left over from the failure: the next run goes through.
    steps.clear();
    // With inner succeeding, the outer handler runs to its end and nothing new is reported.
    innerFails = false;
    QTest::mouseClick(&outer, Qt::LeftButton);
    QCOMPARE(steps, (QStringList{QStringLiteral("outer"), QStringLiteral("inner"),
                                 QStringLiteral("after inner")}));
    QCOMPARE(reports.size(), 1);

    // Raised from code that is not itself a handler, the failure comes out of raiseClick.
    innerFails = true;
    // Outside any guard.run, raiseClick lets the Failure reach the caller, and the reporter is not
    // called, so the count stays at 1.
    QVERIFY_THROWS_EXCEPTION(vrel::Failure, guard.raiseClick(inner));
    QCOMPARE(reports.size(), 1);
}

void ToolkitTest::defaultReporterShowsAnErrorBox() {
    // Built without a reporter, the guard is expected to show a modal error box.
    HandlerGuard guard;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // whileModal runs the first lambda and passes whatever modal widget opens to the second one;
    // its result tells whether a modal appeared.
    const bool shown =
        testing::whileModal([&] { guard.run([] { throw vrel::Failure::notAnInteger("1.5"); }); },
                            [&](QWidget& modal) {
                                // The cast assumes the modal is a QMessageBox.
                                auto& box = static_cast<QMessageBox&>(modal);
                                text = box.text();
                                caption = box.windowTitle();
                                icon = box.icon();
                                buttons = box.buttons().size();
                            });
    QVERIFY(shown);
    QCOMPARE(text, QString::fromUtf8("'1.5' n'est pas une valeur entière correcte."));
    QCOMPARE(caption, applicationTitle());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
}

// The family looked up once must be the one Qt itself takes from the whole list.
void ToolkitTest::formFontsResolveAsTheirFamilyLists() {
    // Both typefaces are checked at 13 px.
    for (const vrel::forms::Typeface typeface :
         {vrel::forms::Typeface::Form, vrel::forms::Typeface::Parchment}) {
        const vrel::forms::Font font{typeface, 13};
        QFont fromList;
        QStringList families;
        for (std::string_view family : font.families()) families << toQString(family);
        fromList.setFamilies(families);
        // The reference font carries the whole family list, with a SansSerif hint only for Form,
        // so Qt resolves it on its own terms.
        fromList.setStyleHint(typeface == vrel::forms::Typeface::Form ? QFont::SansSerif
                                                                      : QFont::AnyStyle);
        fromList.setPixelSize(13);
        // The family resolved through qtFont must match the one Qt picks from the full list.
        QCOMPARE(QFontInfo(qtFont(font)).family(), QFontInfo(fromList).family());
        // The pixel size must stay exactly 13.
        QCOMPARE(QFontInfo(qtFont(font)).pixelSize(), 13);
    }
}

// QTEST_MAIN creates the application and runs every test slot; the moc include supplies the
// Q_OBJECT code for this class, which is defined in a .cpp file.
QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
