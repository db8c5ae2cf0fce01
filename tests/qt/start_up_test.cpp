// Start-up and shutdown: the windows it creates, how it shows the main one, the tooltip timing it
// installs, and the exit code when the main window closes.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/expectations/lookups.h"
#include "tests/qt/patience.h"
#include "ui/qt/program_style.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/start_up.h"

using namespace vrel::qt;

class StartUpTest : public QObject {
    Q_OBJECT

  private slots:
    void createsTheWindowsOnceAndShowsTheMainOne();
    void closingTheMainWindowEndsWithCodeZero();
};

void StartUpTest::createsTheWindowsOnceAndShowsTheMainOne() {
    const auto program = startProgram(*qApp);
    QVERIFY(dynamic_cast<ProgramStyle*>(QApplication::style()) != nullptr);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation), 1);
    // Qt's own texts in French.
    QCOMPARE(QLineEdit::tr("Select All"), QString::fromUtf8("Tout sélectionner"));
    // Every window carries the application icon, with its 16, 32 and 48 pixel images.
    const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
        QVERIFY2(iconSizes.contains(size), qPrintable(QString::number(size.width())));
    QCOMPARE(program->form6.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    // Docks find the installed desktop file, and its icon, by this name.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.vrelthaumix.Thaumix"));

    QVERIFY(program->vrel.isVisible());
    QCOMPARE(program->vrel.windowState(), Qt::WindowNoState);
    QCOMPARE(program->vrel.windowTitle(), QStringLiteral("Vrel Thaumix"));
    QCOMPARE(program->vrel.focusWidget()->objectName(), QStringLiteral("Edit1"));

    // Hidden and not framed yet, their outer rectangles are their client areas.
    for (const QWidget* form : {static_cast<QWidget*>(&program->form6),
                                static_cast<QWidget*>(&program->form5)}) {
        const auto& designed = vrel::expectations::windowRow(form->objectName().toStdString());
        QCOMPARE(form->windowTitle(), vrel::qt::toQString(designed.caption));
        QCOMPARE(form->geometry(), QRect(designed.outer.left, designed.outer.top,
                                         designed.outer.width, designed.outer.height));
    }
    QCOMPARE(program->form6.objectName(), QStringLiteral("Form6"));
    QCOMPARE(program->form5.objectName(), QStringLiteral("Form5"));
    for (StaticForm* form :
         {static_cast<StaticForm*>(&program->form5), static_cast<StaticForm*>(&program->form6)}) {
        QVERIFY(!form->isVisible());
        QVERIFY(form->windowFlags() & Qt::WindowMinMaxButtonsHint);
        // Every tile and label built before the event loop takes any input, and built once.
        const auto controls = qsizetype(
            vrel::expectations::staticWindowPlaces(form->objectName().toStdString()).size());
        QCOMPARE(form->findChildren<QLabel*>().size(), controls);
        form->buildContent();
        QCOMPARE(form->findChildren<QLabel*>().size(), controls);
    }
}

void StartUpTest::closingTheMainWindowEndsWithCodeZero() {
    const auto program = startProgram(*qApp);
    QTimer::singleShot(
        0, [&] { program->vrel.findChild<QAction*>(QStringLiteral("Quitter1"))->trigger(); });
    QTimer failSafe;
    failSafe.callOnTimeout([] { QCoreApplication::exit(1); });
    failSafe.start(vrel::qt::testing::patienceMs());
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!program->vrel.isVisible());
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
