// The main window's layout: every control at its designed place in its font and colour, nothing
// overlapping or cut, and scroll bars when the window is smaller than its controls.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "tests/qt/main_window_fixture.h"
#include "tests/qt/patience.h"

using namespace vrel;
using namespace vrel::qt;
using namespace vrel::qt::testing;

class MainWindowLayoutTest : public QObject, public MainWindowFixture {
    Q_OBJECT

  private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void controlsAtTheirDesignedPlaces();
    void spellNamesInTheirColourAndFont();
    void everyRunFieldExistsOnce();
    void controlsLieInsideTheirGroupsWithoutOverlapping();
    void everySpellNameFitsItsField();
    void scrollsWhenSmallerThanItsControls();
};

// Every control in its container, at its designed place and size, in its font; the copyright
// notice sized to its text.
void MainWindowLayoutTest::controlsAtTheirDesignedPlaces() {
    const QWidget* surface = program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))
                                 ->parentWidget();
    for (const expectations::DesignedPlace& place : expectations::mainWindowPlaces()) {
        const auto* control = program_->vrel.findChild<QWidget*>(toQString(place.control));
        QVERIFY2(control != nullptr, place.control.data());
        const QWidget* container = place.container.empty()
                                       ? surface
                                       : program_->vrel.findChild<QWidget*>(toQString(place.container));
        QVERIFY2(control->parentWidget() == container, place.control.data());
        const expectations::DesignedRect& rect = place.rect;
        QCOMPARE(control->pos(), QPoint(rect.left, rect.top));
        if (rect.width != 0)
            QCOMPARE(control->size(), QSize(rect.width, rect.height));
        else
            QCOMPARE(control->size(), control->sizeHint());
        QCOMPARE(QFontInfo(control->font()).pixelSize(), place.fontHeight);
    }
}

void MainWindowLayoutTest::spellNamesInTheirColourAndFont() {
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        const QLineEdit& name = edit(spell.nameField);
        QCOMPARE(name.text(), toQString(spell.displayName));
        const QColor expected = QColor::fromRgb(static_cast<QRgb>(spell.colour));
        QCOMPARE(name.palette().color(QPalette::Active, QPalette::Text), expected);
        QCOMPARE(name.palette().color(QPalette::Inactive, QPalette::Text), expected);
    }
}

// Every field that a run reads or writes is there, once, and is a line edit.
void MainWindowLayoutTest::everyRunFieldExistsOnce() {
    std::vector<std::string_view> used;
    for (const expectations::InputRow& input : expectations::kInputRows) used.push_back(input.field);
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        used.push_back(spell.nameField);
        used.push_back(spell.minimumField);
        used.push_back(spell.maximumField);
    }
    std::set<QString> names;
    for (QWidget* widget : program_->vrel.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            QVERIFY2(names.insert(widget->objectName()).second, qPrintable(widget->objectName()));
    }
    for (std::string_view field : used) {
        const auto found = program_->vrel.findChildren<QLineEdit*>(toQString(field));
        QVERIFY2(found.size() == 1, std::string(field).c_str());
    }
}

// Inside a group every control lies within the group's rectangle, and two controls share at most
// a border line (the grids put neighbouring boxes one pixel into each other, as designed).
void MainWindowLayoutTest::controlsLieInsideTheirGroupsWithoutOverlapping() {
    const auto groups = program_->vrel.findChildren<QGroupBox*>();
    QCOMPARE(groups.size(), 9);
    const QWidget* surface = groups.front()->parentWidget();
    for (const QGroupBox* group : groups) {
        QVERIFY(QRect(QPoint(0, 0), surface->minimumSize()).contains(group->geometry()));
        const auto controls = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(controls.size() >= 5);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect place = controls[i]->geometry();
            QVERIFY2(group->rect().contains(place), qPrintable(controls[i]->objectName()));
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect shared = place.intersected(controls[j]->geometry());
                QVERIFY2(shared.width() <= 1 || shared.height() <= 1,
                         qPrintable(controls[i]->objectName() + u' ' + controls[j]->objectName()));
            }
        }
    }
}

// In the font actually used, each spell name is whole in its field, with no scrolling.
void MainWindowLayoutTest::everySpellNameFitsItsField() {
    constexpr int kLineEditInnerMargin = 2;  // Qt's fixed margin on each side of the text
    for (const expectations::SpellRow& spell : expectations::kSpellRows) {
        QLineEdit& name = edit(spell.nameField);
        QStyleOptionFrame option;
        option.initFrom(&name);
        option.rect = name.rect();
        option.lineWidth = name.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &name);
        const QRect contents = name.style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, &name)
                                   .marginsRemoved(name.textMargins());
        const int room = contents.width() - 2 * kLineEditInnerMargin;
        const int width = name.fontMetrics().horizontalAdvance(name.text());
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 in %2: %3 > %4")
                                               .arg(name.text(), QFontInfo(name.font()).family())
                                               .arg(width)
                                               .arg(room)));
    }
}

void MainWindowLayoutTest::scrollsWhenSmallerThanItsControls() {
    auto* scroller = program_->vrel.findChild<QScrollArea*>();
    QVERIFY(scroller != nullptr);
    QCOMPARE(scroller->focusPolicy(), Qt::NoFocus);
    QWidget& fireGroup = *program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox3"));
    const QRect designed = fireGroup.geometry();
    QCOMPARE(designed.topLeft(), QPoint(144, 0));
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());

    program_->vrel.resize(400, 250);
    VREL_TRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    const QPoint before = fireGroup.mapTo(&program_->vrel, QPoint(0, 0));
    scroller->horizontalScrollBar()->setValue(100);
    QCOMPARE(fireGroup.mapTo(&program_->vrel, QPoint(0, 0)), before - QPoint(100, 0));
    QCOMPARE(fireGroup.geometry(), designed);  // controls keep their places
}

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
