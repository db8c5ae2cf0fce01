// The Help and About windows: parchment tiles under labels that size themselves to their texts,
// shown modally from the main window and kept, place and size, between showings.

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <span>
#include <string>

#include "tests/expectations/main_window.h"
#include "forms/form.h"
#include "tests/qt/modal.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/start_up.h"
#include "forms/static_window_forms.h"

using namespace vrel::qt;

class StaticFormsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void labelsShowTheirTexts_data();
    void labelsShowTheirTexts();
    void labelsSizeToTheirTextInTheFontUsed();
    void everyLineLiesOnTheParchmentAtTheDesignedSize();
    void tilesShowTheParchmentUnscaledUnderTheLabels();
    void aboutTitleSpansTheClientWidthCentred();
    void scrollsWhenMadeTooSmall();
    void mainWindowTakesNoInputWhileOneIsOpen();
    void reopensWhereAndAsLargeAsItWasLeft();

  private:
    StaticForm& form(const QString& name) const;
    std::unique_ptr<Program> program_;
};

void StaticFormsTest::init() {
    program_ = startProgram(*qApp);
    // Swaps in a reporter that does nothing, so failures reported by the main window's handlers
    // during the clicks below go nowhere instead of through the program's own reporter.
    program_->vrel.handlers().setReporter([](const vrel::forms::FailureReport&) {});
    // Every test opens windows from the main window or clicks it, so each one first waits, up to
    // the shared patience, until the main window is active.
    program_->vrel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program_->vrel, vrel::qt::testing::patienceMs()));
}

// Resetting the program destroys both static windows with it, so a place or size that one test
// gives a window never carries into the next test.
void StaticFormsTest::cleanup() {
    program_.reset();
}

// Maps a window name from the data rows to its object: "Form6" gives the Help window, and any
// other name falls through to the About window, Form5.
StaticForm& StaticFormsTest::form(const QString& name) const {
    if (name == QLatin1String("Form6"))
        return program_->form6;
    return program_->form5;
}

// findChild searches the whole tree under the surface. When no label has that name, qFatal ends
// the run at once, because there is nothing to compare.
QLabel& labelOf(StaticForm& window, const QString& name) {
    auto* found = window.surface().findChild<QLabel*>(name);
    if (found == nullptr)
        qFatal("no label %s", qPrintable(name));
    return *found;
}

// Adds one row for each label that has designed text, taken from the control tables. A row named
// "Form6 Label3" carries the window name, the label name, the designed top-left corner and the
// text.
void StaticFormsTest::labelsShowTheirTexts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    const auto rows = [](const char* window, std::span<const vrel::expectations::ControlRow> table) {
        for (const vrel::expectations::ControlRow& control : table) {
            if (!control.name.starts_with("Label") || control.text.empty())
                continue;  // a tile, or a text of the program's own
            QTest::addRow("%s %s", window, std::string(control.name).c_str())
                << QString::fromLatin1(window) << toQString(control.name)
                << QPoint(control.rect.left, control.rect.top) << toQString(control.text);
        }
    };
    rows("Form6", vrel::expectations::kHelpWindowControls);
    rows("Form5", vrel::expectations::kAboutWindowControls);
}

void StaticFormsTest::labelsShowTheirTexts() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    const QLabel& shown = labelOf(form(window), label);
    QCOMPARE(shown.text(), text);
    QCOMPARE(shown.pos(), place);  // sizing to the text keeps the left and top edges
}

// Checks every text label in both windows: its pixel size (16 for Label1, 13 for the rest), a
// rendered family other than "Vrel Beaulieux", and a box equal to the text's measured size. Form5
// Label1 skips the width check because it spans the client width.
void StaticFormsTest::labelsSizeToTheirTextInTheFontUsed() {
    // The stand-in that the forms name after "Vrel Beaulieux", when the system has it.
    const QString standInFamily =
        toQString(vrel::forms::Font{vrel::forms::Typeface::Parchment, 13}.families()[1]);
    const bool standIn = QFontDatabase::hasFamily(standInFamily);
    for (StaticForm* window :
         {static_cast<StaticForm*>(&program_->form5), static_cast<StaticForm*>(&program_->form6)}) {
        for (QLabel* label : window->surface().findChildren<QLabel*>()) {
            if (label->pixmap().isNull() == false)
                continue;  // a tile
            const QString where = window->objectName() + u' ' + label->objectName();
            const int height = label->objectName() == QLatin1String("Label1") ? 16 : 13;
            QCOMPARE(label->font().pixelSize(), height);
            // "Vrel Beaulieux" is not on this system: a substitute shows the text.
            const QString family = QFontInfo(label->font()).family();
            QVERIFY2(family != QLatin1String("Vrel Beaulieux"), qPrintable(where));
            if (standIn)
                QCOMPARE(family, standInFamily);
            const QFontMetrics metrics(label->font());
            // With flags 0, QFontMetrics::size measures each line of a multi-line text, so a
            // three-line label must be three line spacings tall.
            const QSize text = metrics.size(0, label->text());
            QCOMPARE(label->height(), text.height());
            if (where != QLatin1String("Form5 Label1"))
                QVERIFY2(label->width() == text.width(), qPrintable(where));
        }
    }
}

// A stand-in wider than the original font would push lines off the parchment and bring scroll
// bars at the windows' own sizes.
void StaticFormsTest::everyLineLiesOnTheParchmentAtTheDesignedSize() {
    for (StaticForm* window :
         {static_cast<StaticForm*>(&program_->form5), static_cast<StaticForm*>(&program_->form6)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, vrel::qt::testing::patienceMs()));
        // The parchment is three tiles side by side, and each of the first two overlaps its right
        // neighbour by one pixel. If kTileSize is 105, as the tiles measure below, the area is
        // 2*104+105 = 313 pixels wide. It is as tall as the whole surface.
        const QRect parchment(0, 0, 2 * (vrel::forms::kTileSize - 1) + vrel::forms::kTileSize,
                              window->surface().height());
        for (QLabel* label : window->surface().findChildren<QLabel*>()) {
            const QString where = window->objectName() + u' ' + label->objectName();
            if (!label->pixmap().isNull() || where == QLatin1String("Form5 Label1"))
                continue;  // a tile, or the title that spans the client width
            QVERIFY2(parchment.contains(label->geometry()), qPrintable(where));
        }
        // With both windows at their designed sizes, neither scroll bar may show. A visible bar
        // would mean some content reaches past the area the window shows.
        auto* scroller = window->findChild<QScrollArea*>();
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        window->hide();
    }
}

void StaticFormsTest::tilesShowTheParchmentUnscaledUnderTheLabels() {
    // Loads the bitmap from the Qt resources and checks its 247 by 289 size first, so every offset
    // sampled below lies inside the image.
    const QImage parchment(QStringLiteral(":/parchment.bmp"));
    QCOMPARE(parchment.size(), QSize(247, 289));
    for (StaticForm* window :
         {static_cast<StaticForm*>(&program_->form5), static_cast<StaticForm*>(&program_->form6)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, vrel::qt::testing::patienceMs()));
        const QImage surface = window->surface().grab().toImage();
        int tiles = 0;
        for (QLabel* tile : window->surface().findChildren<QLabel*>(
                 QRegularExpression(QStringLiteral("^Image")))) {
            ++tiles;
            QCOMPARE(tile->size(), QSize(105, 105));
            // Where no label covers it, a tile's pixel is the parchment's at the same offset.
            for (const QPoint at : {QPoint(2, 103), QPoint(103, 103), QPoint(50, 101)}) {
                const QPoint onSurface = tile->geometry().topLeft() + at;
                QWidget* top = window->surface().childAt(onSurface);
                if (top != tile)
                    continue;
                QCOMPARE(surface.pixelColor(onSurface).rgb(), parchment.pixelColor(at).rgb());
            }
        }
        QCOMPARE(tiles, 6);
        // Labels lie over the tiles, and let the parchment show around their glyphs.
        for (int n = 1; n <= 5; ++n) {
            const QLabel& label = labelOf(*window, QStringLiteral("Label%1").arg(n));
            QCOMPARE(window->surface().childAt(label.geometry().center()), &label);
            QVERIFY(!label.autoFillBackground());
        }
        window->hide();
    }
}

void StaticFormsTest::aboutTitleSpansTheClientWidthCentred() {
    StaticForm& about = program_->form5;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, vrel::qt::testing::patienceMs()));
    // At both 321 and 500 pixels wide, processEvents lets the resize reach the surface before the
    // title's geometry is read. The title must then start at x 0 and match the surface width.
    for (const int width : {321, 500}) {
        about.resize(width, about.height());
        QCoreApplication::processEvents();
        const QLabel& title = labelOf(about, QStringLiteral("Label1"));
        QCOMPARE(title.geometry().left(), 0);
        QCOMPARE(title.width(), about.surface().width());
        QVERIFY(title.alignment() & Qt::AlignHCenter);
    }
    about.hide();
}

void StaticFormsTest::scrollsWhenMadeTooSmall() {
    StaticForm& help = program_->form6;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help, vrel::qt::testing::patienceMs()));
    // 150 by 100 is smaller than the content in both directions, so both bars must appear.
    // Scrolling to the vertical maximum must then bring Label8's last pixel row, at y = height -
    // 1, into the viewport.
    help.resize(150, 100);
    QCoreApplication::processEvents();
    auto* scroller = help.findChild<QScrollArea*>();
    QVERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    // The last line can be scrolled into view.
    const QLabel& last = labelOf(help, QStringLiteral("Label8"));
    QVERIFY(scroller->viewport()->rect().contains(
        last.mapTo(scroller->viewport(), QPoint(0, last.height() - 1))));
    help.hide();
}

void StaticFormsTest::mainWindowTakesNoInputWhileOneIsOpen() {
    auto* aide = program_->vrel.findChild<QAction*>(QStringLiteral("CopyRight1"));
    auto* degat = program_->vrel.findChild<QPushButton*>(QStringLiteral("Button15"));
    QLineEdit& arcaneMinimum = *program_->vrel.field("Edit142");
    // Clicked through the window system, as the user clicks, so that modality applies.
    const auto clickDegat = [&] {
        // The click goes to the window handle at Button15's centre, in main-window coordinates, so
        // it passes through Qt's modality check and is not sent straight to the button.
        QTest::mouseClick(program_->vrel.windowHandle(), Qt::LeftButton, {},
                          degat->mapTo(&program_->vrel, degat->rect().center()));
        QCoreApplication::processEvents();
    };
    // Runs twice, so the second opening of Form6 must block input too. While Form6 is open, the
    // click must leave Edit142 at "0". After it closes, the same click must set Edit142 to "35".
    for (int time = 0; time < 2; ++time) {
        QString resultWhileOpen;
        QVERIFY(testing::whileModal([&] { aide->trigger(); },
                                    [&](QWidget& modal) {
                                        QCOMPARE(&modal, &program_->form6);
                                        clickDegat();
                                        resultWhileOpen = arcaneMinimum.text();
                                    }));
        QCOMPARE(resultWhileOpen, QStringLiteral("0"));
    }
    clickDegat();
    QCOMPARE(arcaneMinimum.text(), QStringLiteral("35"));
}

void StaticFormsTest::reopensWhereAndAsLargeAsItWasLeft() {
    auto* copyright = program_->vrel.findChild<QAction*>(QStringLiteral("Copyright2"));
    // The first showing moves and resizes the About window, and whileModal then closes it with
    // close(). The second showing reads its geometry, which must match the first exactly.
    const QRect moved(250, 200, 400, 260);
    QVERIFY(testing::whileModal([&] { copyright->trigger(); },
                                [&](QWidget& modal) { modal.setGeometry(moved); }));
    QRect reopened;
    QVERIFY(testing::whileModal([&] { copyright->trigger(); },
                                [&](QWidget& modal) { reopened = modal.geometry(); }));
    QCOMPARE(reopened, moved);
}

QTEST_MAIN(StaticFormsTest)
#include "static_forms_test.moc"
