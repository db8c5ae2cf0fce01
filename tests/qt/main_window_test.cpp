// The main window: its start-up state, "Degat" and its failures, the keyboard, the menu, the help
// messages, the tooltips, and checks of the placement that catch real faults.

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "ui/qt/application_title.h"
#include "tests/qt/modal.h"
#include "ui/qt/qt_text.h"
#include "tests/result_fields.h"
#include "calc/spell_table.h"
#include "ui/qt/program_style.h"
#include "ui/qt/start_up.h"

using namespace vrel;
using namespace vrel::qt;
using vrel::testing::resultFieldsOf;

namespace {

// Expected texts of one spell's minimum and maximum result at the default inputs, looked up by the
// spell's display name.
struct Defaults {
    const char* minimum;
    const char* maximum;
};

// The results at the default inputs, by display name.
const std::map<std::string_view, Defaults> kDefaultResults{
    {"Fire dart", {"8", "24"}},        {"Flaming Arrow", {"18", "45"}},
    {"Fire Bolt", {"33", "77"}},       {"Fireball", {"39", "90"}},
    {"Flame Wave", {"55", "125"}},     {"Rain of Fire", {"71", "159"}},
    {"Flare", {"68", "125"}},          {"Firestorm", {"100", "221"}},
    {"Inferno", {"93", "168"}},        {"Meteor", {"129", "285"}},
    {"Ice shard", {"15", "35"}},       {"Freeze", {"23", "42"}},
    {"Ice Bolt", {"34", "72"}},        {"Ice Ball", {"56", "116"}},
    {"Glacier", {"67", "138"}},        {"Ice Storm", {"78", "160"}},
    {"Blizzard", {"76", "127"}},       {"Avalanche", {"98", "198"}},
    {"Tsunami", {"97", "161"}},        {"Dust devil", {"8", "23"}},
    {"Lightning Bolt", {"14", "39"}},  {"Call Lightning", {"22", "58"}},
    {"Chain Lightning", {"25", "65"}}, {"Tornado", {"71", "214"}},
    {"Hurricane", {"79", "237"}},      {"Stone Shard", {"13", "21"}},
    {"Shatter", {"28", "32"}},         {"Earthquake", {"75", "103"}},
    {"Boulders", {"104", "140"}},      {"Turn undead", {"17", "23"}},
    {"Lesser Drain", {"11", "23"}},    {"Drain life", {"18", "36"}},
    {"Greater Drain", {"32", "59"}},   {"Soulsteal", {"50", "93"}},
    {"Mana Burst", {"35", "60"}},
};

// Builds "Edit<n>" object names in the order given, for stretches of the tab order that are not
// ascending runs. For example, {100, 107} gives "Edit100", "Edit107".
QStringList edits(std::initializer_list<int> numbers) {
    QStringList names;
    for (int number : numbers) names << QStringLiteral("Edit%1").arg(number);
    return names;
}

// Names from first to last inclusive, skipping any number in except. For example, editRange(3, 14,
// {6, 7}) gives Edit3 to Edit5 and Edit8 to Edit14, ten names in all.
QStringList editRange(int first, int last, std::set<int> except = {}) {
    QStringList names;
    for (int number = first; number <= last; ++number) {
        if (!except.count(number))
            names << QStringLiteral("Edit%1").arg(number);
    }
    return names;
}

}  // namespace

// Drives the main window through its real widgets. Each test function gets a new Program from
// init, and failure reports are collected in reports_ instead of being shown.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithInitialTexts();
    void fieldsAreEditableOrReadOnly();
    void degatFillsEveryResultWithTheDefaults();
    void degatStartsTheSchoolRunsAsHiddenClicks();
    void changingWisdomChangesOnlyItsSchools();
    // Each _data function fills a table that Qt Test runs against the test function of the same
    // name, once per row.
    void failureEndsTheRunAndIsReportedOnce_data();
    void failureEndsTheRunAndIsReportedOnce();
    void tabOrder();
    void keyboardEntrySelectsMouseEntryPlacesTheCaret();
    void hiddenButtonsAreNeverShown();
    void menuAndAccessKeys();
    void menuOpensTheWindowsModally_data();
    void menuOpensTheWindowsModally();
    void quitterClosesTheWindow();
    void helpMessages_data();
    void helpMessages();
    void tooltipsOnSpellNamesOnly();
    void accessibleNamesSayWhatEachFieldIs();
    void readOnlyFieldsAreReadOnlyForAssistiveTechnology();
    void spellNamesInTheirColourAndFont();
    void everyRunFieldExistsOnce();
    void controlsLieInsideTheirGroupsWithoutOverlapping();
    void everySpellNameFitsItsField();
    void scrollsWhenSmallerThanItsControls();
    void resultsShowFromTheirFirstCharacter();
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
    void loneAltAndF10HighlightTheFirstMenu_data();
    void loneAltAndF10HighlightTheFirstMenu();
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void pastedLineBreakIsNoFailure();
    void contextMenuIsFrench_data();
    void contextMenuIsFrench();

  private:
    // Writes text into both result fields of every spell, so that changes made by a later run can
    // be seen against it.
    void setResultsTo(const QString& text);
    // Returns the names of the result fields (minimum and maximum of every spell) whose text is no
    // longer marker. An empty set means nothing was written.
    std::set<std::string> resultFieldsChangedFrom(const QString& marker) const;
    // Aborts the whole run through qFatal when a name is missing, so a misnamed control stops the
    // tests with its name instead of dereferencing null.
    QPushButton& button(const char* name) const;
    QLineEdit& edit(std::string_view name) const;

    // Created in init and destroyed in cleanup for each test function, so no window state carries
    // from one test to the next.
    std::unique_ptr<Program> program_;
    // Text of each failure report in the order received. The reporter installed in init appends to
    // it.
    QStringList reports_;
};

// Runs once before all the test functions, so every window built later uses this style.
void MainWindowTest::initTestCase() {
    // QApplication takes ownership of the style passed to setStyle.
    QApplication::setStyle(new ProgramStyle);  // as the program starts
    loadQtTranslations(*qApp);
}

// The reporter is installed before the window is shown, and reports_ is emptied, so each test sees
// only its own reports.
void MainWindowTest::init() {
    program_ = std::make_unique<Program>();
    program_->vrel.handlers().setReporter([this](const forms::FailureReport& failure) {
        reports_ << QString::fromStdString(failure.text);
    });
    reports_.clear();
    program_->vrel.show();
    program_->vrel.activateWindow();
    // Keyboard clicks and QApplication::focusWidget() need the window active, so the test waits
    // for that before it starts.
    QVERIFY(QTest::qWaitForWindowActive(&program_->vrel));
}

// Destroying the program closes its windows before the next init builds a new one.
void MainWindowTest::cleanup() {
    program_.reset();
}

QPushButton& MainWindowTest::button(const char* name) const {
    auto* found = program_->vrel.findChild<QPushButton*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no button %s", name);
    return *found;
}

// Looks fields up through the window's own field(name), the same lookup the tests expect a run to
// use.
QLineEdit& MainWindowTest::edit(std::string_view name) const {
    QLineEdit* found = program_->vrel.field(name);
    if (found == nullptr)
        qFatal("no field %s", std::string(name).c_str());
    return *found;
}

void MainWindowTest::setResultsTo(const QString& text) {
    for (const Spell& spell : kSpells) {
        edit(spell.minimumField).setText(text);
        edit(spell.maximumField).setText(text);
    }
}

std::set<std::string> MainWindowTest::resultFieldsChangedFrom(const QString& marker) const {
    std::set<std::string> changed;
    for (const Spell& spell : kSpells) {
        for (std::string_view field : {spell.minimumField, spell.maximumField}) {
            if (edit(field).text() != marker)
                changed.emplace(field);
        }
    }
    return changed;
}

// Checks the window name, caption and outer frame, the default inputs, and that every result
// starts at "0", since none differs from that marker.
void MainWindowTest::startsWithInitialTexts() {
    const TVrel& vrel = program_->vrel;
    QCOMPARE(vrel.objectName(), QStringLiteral("Vrel"));
    QCOMPARE(vrel.windowTitle(), QStringLiteral("Vrel Thaumix"));
    QCOMPARE(vrel.frameGeometry(), QRect(190, 173, 778, 452));
    QCOMPARE(edit("Edit1").text(), QStringLiteral("25"));
    QCOMPARE(edit("Edit2").text(), QStringLiteral("25"));
    QCOMPARE(edit("Edit112").text(), QStringLiteral("1"));
    // These twelve fields start at "100".
    for (const char* power : {"Edit15", "Edit16", "Edit21", "Edit22", "Edit24", "Edit25", "Edit27",
                              "Edit28", "Edit30", "Edit31", "Edit33", "Edit34"})
        QCOMPARE(edit(power).text(), QStringLiteral("100"));
    QCOMPARE(resultFieldsChangedFrom(QStringLiteral("0")), std::set<std::string>{});
    QCOMPARE(edit("Edit6").text(), QStringLiteral("Intelligence"));
    QCOMPARE(edit("Edit29").text(), QStringLiteral("Lumiere"));
    QCOMPARE(edit("Edit32").text(), QStringLiteral("Necro"));
    QCOMPARE(edit("Edit20").text(), QStringLiteral("Ennemi"));
    QCOMPARE(edit("Edit144").text(), QStringLiteral("Degat max"));
    QCOMPARE(program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox8"))->title(),
             QStringLiteral("Necromancie"));
    QCOMPARE(program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->title(),
             QStringLiteral("Puissance/Resistance"));
    QVERIFY(!program_->form5.isVisible());
    QVERIFY(!program_->form6.isVisible());
}

// Collects the input fields' names; every other line edit must be read-only. The total of 145 line
// edits guards against fields being added or lost.
void MainWindowTest::fieldsAreEditableOrReadOnly() {
    std::set<QString> editable;
    for (const InputField& input : kInputFields) editable.insert(toQString(input.field));
    const auto all = program_->vrel.findChildren<QLineEdit*>();
    QCOMPARE(all.size(), 145);
    for (QLineEdit* field : all)
        QVERIFY2(field->isReadOnly() != editable.count(field->objectName()),
                 qPrintable(field->objectName()));

    // A read-only field takes no typing; an editable one accepts any text.
    QTest::keyClicks(&edit("Edit36"), QStringLiteral("9"));
    QCOMPARE(edit("Edit36").text(), QStringLiteral("0"));
    edit("Edit2").selectAll();
    QTest::keyClicks(&edit("Edit2"), QStringLiteral("x y"));
    QCOMPARE(edit("Edit2").text(), QStringLiteral("x y"));
}

// Results are set to "old" first, so a result the run left alone would still read "old". at()
// throws if a spell has no row in kDefaultResults, which fails the test.
void MainWindowTest::degatFillsEveryResultWithTheDefaults() {
    setResultsTo(QStringLiteral("old"));
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    QCOMPARE(reports_, QStringList{});
    for (const Spell& spell : kSpells) {
        const Defaults& expected = kDefaultResults.at(spell.displayName);
        QCOMPARE(edit(spell.minimumField).text(), QString::fromLatin1(expected.minimum));
        QCOMPARE(edit(spell.maximumField).text(), QString::fromLatin1(expected.maximum));
    }
}

// The buttons are connected in ascending order, but Degat must click Button9 after Button11 and
// Button13. So the comparison checks the order of the clicks, not just which buttons were clicked.
void MainWindowTest::degatStartsTheSchoolRunsAsHiddenClicks() {
    QStringList clicked;
    for (const char* name : {"Button2", "Button5", "Button7", "Button9", "Button11", "Button13"}) {
        QObject::connect(&button(name), &QPushButton::clicked,
                         [&clicked, name] { clicked << QString::fromLatin1(name); });
    }
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    QCOMPARE(clicked, (QStringList{QStringLiteral("Button2"), QStringLiteral("Button5"),
                                   QStringLiteral("Button7"), QStringLiteral("Button11"),
                                   QStringLiteral("Button13"), QStringLiteral("Button9")}));
}

// Degat must be repeatable. A second run on unchanged inputs gives the same texts. Then changing
// only Edit2 to 200 changes exactly the Air, Earth and Light results, with no report.
void MainWindowTest::changingWisdomChangesOnlyItsSchools() {
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    std::map<std::string, QString> first;
    for (const Spell& spell : kSpells) {
        first[std::string(spell.minimumField)] = edit(spell.minimumField).text();
        first[std::string(spell.maximumField)] = edit(spell.maximumField).text();
    }
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    for (const auto& [field, text] : first) QCOMPARE(edit(field).text(), text);

    edit("Edit2").setText(QStringLiteral("200"));
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    std::set<std::string> changed;
    for (const auto& [field, text] : first) {
        if (edit(field).text() != text)
            changed.insert(field);
    }
    QCOMPARE(changed, resultFieldsOf({School::Air, School::Earth, School::Light}));
    QCOMPARE(reports_, QStringList{});
}

// Columns: the input texts to set, the result fields a failing run must already have written, and
// the one report text expected. The rows show that the schools before the failing step keep their
// new results and the rest keep the marker.
void MainWindowTest::failureEndsTheRunAndIsReportedOnce_data() {
    using Inputs = std::map<std::string, QString>;
    using Fields = std::set<std::string>;
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<Fields>("written");
    QTest::addColumn<QString>("message");

    // %1 is replaced by the exact text that failed to convert, so an empty field gives a message
    // with empty quotes.
    const QString notAnInteger = QString::fromUtf8("'%1' n'est pas une valeur entière correcte.");
    const QString byZero = QString::fromUtf8("Division par zéro en virgule flottante.");
    const QString invalid = QString::fromUtf8("Opération en virgule flottante incorrecte.");
    // Every school's results except Light's; used for the rows whose failure comes at the Light
    // step.
    const Fields beforeLight = resultFieldsOf({School::Arcane, School::Fire, School::Water,
                                               School::Air, School::Earth, School::Necromancy});

    // A non-number in Edit1 fails before any result is written.
    QTest::newRow("Intelligence abc") << Inputs{{"Edit1", QStringLiteral("abc")}} << Fields{}
                                      << notAnInteger.arg(QStringLiteral("abc"));
    // With Edit22 at 0 only the Arcane and Fire results are written, and the message is the
    // division-by-zero one. When Edit21 is 0 as well, the message is the invalid-operation one
    // instead.
    QTest::newRow("Water resistance 0") << Inputs{{"Edit22", QStringLiteral("0")}}
                                        << resultFieldsOf({School::Arcane, School::Fire}) << byZero;
    QTest::newRow("Water power and resistance 0")
        << Inputs{{"Edit21", QStringLiteral("0")}, {"Edit22", QStringLiteral("0")}}
        << resultFieldsOf({School::Arcane, School::Fire}) << invalid;
    // The trailing space is kept in the message, so the input is converted as typed, without
    // trimming.
    QTest::newRow("Earth power typed with a space")
        << Inputs{{"Edit27", QStringLiteral("100 ")}}
        << resultFieldsOf({School::Arcane, School::Fire, School::Water, School::Air})
        << notAnInteger.arg(QStringLiteral("100 "));
    QTest::newRow("Level empty") << Inputs{{"Edit112", QString()}} << beforeLight
                                 << notAnInteger.arg(QString());
    QTest::newRow("Level -10") << Inputs{{"Edit112", QStringLiteral("-10")}} << beforeLight
                               << byZero;
    // Here the Light minimum (Edit107) is written before the Light maximum fails, so it joins the
    // written set.
    Fields lightMinimum = beforeLight;
    lightMinimum.insert("Edit107");
    QTest::newRow("Light maximum out of range") << Inputs{{"Edit2", QStringLiteral("2147483536")},
                                                          {"Edit112", QStringLiteral("-9")},
                                                          {"Edit30", QStringLiteral("64")},
                                                          {"Edit31", QStringLiteral("1")}}
                                                << lightMinimum << invalid;
}

// Marks every result, applies the row's inputs and clicks Degat. Then it checks one report, the
// expected written fields, the inputs left as typed, and the window still open. A corrected second
// run must then succeed everywhere.
void MainWindowTest::failureEndsTheRunAndIsReportedOnce() {
    using Inputs = std::map<std::string, QString>;
    QFETCH(Inputs, inputs);
    QFETCH(std::set<std::string>, written);
    QFETCH(QString, message);

    const QString marker = QStringLiteral("old");
    setResultsTo(marker);
    for (const auto& [field, text] : inputs) edit(field).setText(text);
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);

    // Exactly one report: the run stops at the first failure and does not report again for the
    // steps after it.
    QCOMPARE(reports_, QStringList{message});
    QCOMPARE(resultFieldsChangedFrom(marker), written);
    for (const auto& [field, text] : inputs) QCOMPARE(edit(field).text(), text);
    QVERIFY(program_->vrel.isVisible());

    // Corrected, the next "Degat" gives fresh results everywhere and reports nothing.
    for (const InputField& input : kInputFields)
        edit(input.field).setText(toQString(input.initialText));
    // The markers are reset so that every write of the second run shows.
    setResultsTo(marker);
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    // reports_ is not cleared between the runs, so a size of 1 means the corrected run added no
    // report.
    QCOMPARE(reports_.size(), 1);
    // Two result fields per spell, minimum and maximum, so every result was written.
    QCOMPARE(resultFieldsChangedFrom(marker).size(), 2 * kSpellCount);
    // Edit110, listed with Light in the tab order, now shows its value at the default inputs.
    QCOMPARE(edit("Edit110").text(), QStringLiteral("23"));
}

// Focus starts on Edit1 with its text selected. The loop presses Tab once per expected stop,
// recording each focused widget, and must come round to Edit1 again. Backtab from there goes to
// the last field, Edit145.
void MainWindowTest::tabOrder() {
    QCOMPARE(QApplication::focusWidget(), &edit("Edit1"));
    QCOMPARE(edit("Edit1").selectedText(), QStringLiteral("25"));

    // The inputs come first, then the power and resistance fields and Button1, then each school's
    // fields.
    QStringList expected = edits({1, 2, 6, 7, 111, 112});
    expected << edits({15, 16, 17, 19, 20, 18, 21, 22, 23, 24,
                       25, 26, 27, 28, 29, 30, 31, 32, 33, 34})
             << QStringLiteral("Button1");
    expected << editRange(3, 14, {6, 7}) << editRange(35, 56);  // Fire
    expected << editRange(57, 85);                              // Water
    expected << editRange(86, 106, {100});                      // Air
    expected << edits({100, 107, 108, 109, 110});               // Light
    // Edit126 is visited between Edit115 and Edit116, so this stretch is listed field by field.
    expected << edits({113, 114, 115, 126, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125});
    expected << editRange(127, 140);  // Necromancy
    expected << QStringLiteral("Button14") << QStringLiteral("Button15")
             << editRange(141, 145);  // Arcane last

    QStringList reached;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        reached << focus->objectName();
        // Entering a line edit by Tab selects its whole text. Buttons have no text to select and
        // are not checked.
        if (auto* field = qobject_cast<QLineEdit*>(focus))
            QVERIFY2(field->selectedText() == field->text(), qPrintable(field->objectName()));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(reached, expected);
    QCOMPARE(QApplication::focusWidget(), &edit("Edit1"));  // round the window and back

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Edit145"));
}

// A mouse click 15 pixels right of the centre puts the caret inside the text with nothing
// selected. Tab and Backtab select the whole text, so typing "40" then replaces "12345" entirely.
void MainWindowTest::keyboardEntrySelectsMouseEntryPlacesTheCaret() {
    QLineEdit& wisdom = edit("Edit2");
    wisdom.setText(QStringLiteral("12345"));
    QTest::mouseClick(&wisdom, Qt::LeftButton, {}, wisdom.rect().center() + QPoint(15, 0));
    QCOMPARE(QApplication::focusWidget(), &wisdom);
    QVERIFY(!wisdom.hasSelectedText());
    QVERIFY(wisdom.cursorPosition() > 0);

    QTest::keyClick(&wisdom, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &edit("Edit6"));
    QCOMPARE(edit("Edit6").selectedText(), QStringLiteral("Intelligence"));
    QTest::keyClick(&edit("Edit6"), Qt::Key_Backtab);
    QCOMPARE(wisdom.selectedText(), QStringLiteral("12345"));
    QTest::keyClicks(&wisdom, QStringLiteral("40"));
    QCOMPARE(wisdom.text(), QStringLiteral("40"));
}

void MainWindowTest::hiddenButtonsAreNeverShown() {
    for (const char* name :
         {"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
          "Button10", "Button11", "Button12", "Button13", "Button16"}) {
        QVERIFY2(button(name).isHidden(), name);
        QCOMPARE(button(name).focusPolicy(), Qt::NoFocus);
    }
    for (const char* name : {"Button1", "Button14", "Button15"})
        QVERIFY2(button(name).isVisible(), name);
}

// The menu bar holds "&Fichier" and "?". The three items have access keys and no shortcuts,
// "Fichier" holds one item and "N1" two, and Alt+F from a field opens "Fichier".
void MainWindowTest::menuAndAccessKeys() {
    auto* bar = program_->vrel.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    QVERIFY(bar != nullptr);
    QStringList menus;
    for (QAction* menu : bar->actions()) menus << menu->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("&Fichier"), QStringLiteral("?")}));

    const std::map<QString, QString> items{
        {QStringLiteral("Quitter1"), QStringLiteral("&Quitter")},
        {QStringLiteral("CopyRight1"), QStringLiteral("&Aide")},
        {QStringLiteral("Copyright2"), QStringLiteral("&Copyright")}};
    for (const auto& [name, text] : items) {
        auto* action = program_->vrel.findChild<QAction*>(name);
        QVERIFY2(action != nullptr, qPrintable(name));
        QCOMPARE(action->text(), text);
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(program_->vrel.findChild<QMenu*>(QStringLiteral("Fichier1"))->actions().size(), 1);
    QCOMPARE(program_->vrel.findChild<QMenu*>(QStringLiteral("N1"))->actions().size(), 2);

    // Alt+F opens "Fichier" from the keyboard.
    auto* file = program_->vrel.findChild<QMenu*>(QStringLiteral("Fichier1"));
    QTest::keyClick(&edit("Edit1"), Qt::Key_F, Qt::AltModifier);
    // QTRY_VERIFY keeps processing events until the menu shows or its timeout passes.
    QTRY_VERIFY(file->isVisible());
    // The popup is closed so it does not stay open into cleanup.
    file->close();
}

// Columns: the menu action's object name, and the object name, caption and outer frame rectangle
// of the window it must open.
void MainWindowTest::menuOpensTheWindowsModally_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("outer");
    QTest::newRow("Aide") << "CopyRight1"
                          << "Form6"
                          << "Aide" << QRect(403, 284, 321, 243);
    QTest::newRow("Copyright") << "Copyright2"
                               << "Form5"
                               << "Copyright" << QRect(403, 329, 321, 179);
}

// Triggers the item twice. Each time, the second lambda records the window it is given. Finding
// the same form5 or form6 object both times, hidden again after whileModal returns, shows the
// window is reused rather than rebuilt.
void MainWindowTest::menuOpensTheWindowsModally() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QRect, outer);
    auto* action = program_->vrel.findChild<QAction*>(item);
    QVERIFY(action != nullptr);

    for (int time = 0; time < 2; ++time) {  // shown again, not re-created
        QString shownName, shownCaption;
        QRect shownOuter;
        const QWidget* shownWindow = nullptr;
        bool mainTakesInput = true;
        QVERIFY(vrel::qt::testing::whileModal([&] { action->trigger(); },
                                              [&](QWidget& modal) {
                                                  shownWindow = &modal;
                                                  shownName = modal.objectName();
                                                  shownCaption = modal.windowTitle();
                                                  shownOuter = modal.frameGeometry();
                                                  // Only application modality counts as blocking the
                                                  // main window.
                                                  mainTakesInput = modal.windowModality() !=
                                                                   Qt::ApplicationModal;
                                              }));
        QCOMPARE(shownName, window);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownOuter, outer);
        QVERIFY(!mainTakesInput);
        QVERIFY(shownWindow == &program_->form5 || shownWindow == &program_->form6);
        QVERIFY(!shownWindow->isVisible());
    }
    QCOMPARE(reports_, QStringList{});
}

// The action hides the main window; the Program object itself lives on until cleanup.
void MainWindowTest::quitterClosesTheWindow() {
    auto* quit = program_->vrel.findChild<QAction*>(QStringLiteral("Quitter1"));
    quit->trigger();
    QVERIFY(!program_->vrel.isVisible());
}

// Columns: a button's object name and the message text it must show. Eight buttons share the red
// and green legend, and Button1 shows the power and resistance text.
void MainWindowTest::helpMessages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    const QString legend =
        QStringLiteral("Les sorts en rouge passe la CA , les sorts en vert ne passe pas la CA.");
    for (const char* name : {"Button14", "Button3", "Button4", "Button6", "Button8", "Button10",
                             "Button12", "Button16"})
        QTest::newRow(name) << name << legend;
    QTest::newRow("Button1") << "Button1"
                             << QStringLiteral(
                                    "Les puissances sont les votres , les resistances celles de "
                                    "votre adversaire.Les Morts-Vivant , Momies et Squellettes ont "
                                    "une resistance a la Necromancie de 99999. Tous les autres "
                                    "type de monstre ont une resistance a la lumiere de 99999.");
}

// Clicks the button and inspects the message box while it is open: its text, a caption equal to
// applicationTitle(), no icon, and one "OK" button.
void MainWindowTest::helpMessages() {
    QFETCH(QString, button);
    QFETCH(QString, text);
    QString shownText, caption;
    // Starts at an icon the test never expects, and buttons starts empty, so the checks fail if
    // the lambda never ran.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QStringList buttons;
    // this-> is needed because the QString fetched as button hides the member function of that
    // name.
    QVERIFY(vrel::qt::testing::whileModal([&] { this->button(qPrintable(button)).click(); },
                                          [&](QWidget& modal) {
                                              auto& box = static_cast<QMessageBox&>(modal);
                                              shownText = box.text();
                                              caption = box.windowTitle();
                                              icon = box.icon();
                                              for (auto* b : box.buttons()) buttons << b->text();
                                          }));
    QCOMPARE(shownText, text);
    QCOMPARE(caption, applicationTitle());
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
}

// Maps each spell's name field to its French tooltip. Every line edit must have exactly that
// tooltip, or none if it is not a name field, and name fields keep it for 2500 ms.
void MainWindowTest::tooltipsOnSpellNamesOnly() {
    std::map<QString, QString> tooltips;
    for (const Spell& spell : kSpells)
        tooltips[toQString(spell.nameField)] = toQString(spell.tooltipName);
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>()) {
        const auto found = tooltips.find(field->objectName());
        QCOMPARE(field->toolTip(), found == tooltips.end() ? QString() : found->second);
        if (found != tooltips.end())
            QCOMPARE(field->toolTipDuration(), 2500);
    }

    // Hovering over "Fire dart" shows its French name; over its result field, nothing.
    QLineEdit& fireDart = edit("Edit3");
    // A tooltip event at the field's centre, carrying its global position, is sent as the mouse
    // would; QTRY_VERIFY waits for the tooltip to appear.
    QHelpEvent onName(QEvent::ToolTip, fireDart.rect().center(),
                      fireDart.mapToGlobal(fireDart.rect().center()));
    QApplication::sendEvent(&fireDart, &onName);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Dard de feu"));
    // The tooltip is hidden and the test waits until it is gone, so the next check starts from no
    // tooltip.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QLineEdit& result = edit("Edit36");
    QHelpEvent onResult(QEvent::ToolTip, result.rect().center(),
                        result.mapToGlobal(result.rect().center()));
    QApplication::sendEvent(&result, &onResult);
    // A short wait gives any tooltip the chance to appear before the test asserts that none did.
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

namespace {

// Returns the accessibility interface of object, aborting the run through qFatal if there is none,
// so callers can use it without a null check.
QAccessibleInterface& accessible(QObject& object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&object);
    if (found == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object.objectName()));
    return *found;
}

}  // namespace

// Fifteen fixed pairs of field and accessible name, then every spell and school row, then a sweep
// of all line edits for empty or repeated names.
void MainWindowTest::accessibleNamesSayWhatEachFieldIs() {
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
    // A spell's name field is named after the spell, and its results add " Degat min" or " Degat
    // max". The name field's description adds the French name and whether the spell passes the CA;
    // the result has no description.
    for (const Spell& spell : kSpells) {
        const QString display = toQString(spell.displayName);
        QCOMPARE(accessible(edit(spell.nameField)).text(QAccessible::Name), display);
        QCOMPARE(accessible(edit(spell.minimumField)).text(QAccessible::Name),
                 display + QStringLiteral(" Degat min"));
        QCOMPARE(accessible(edit(spell.maximumField)).text(QAccessible::Name),
                 display + QStringLiteral(" Degat max"));
        // The French name stays, and the colour is not the only cue.
        const QString passes = spell.colour == SpellColour::Red
                                   ? QStringLiteral("passe la CA")
                                   : QStringLiteral("ne passe pas la CA");
        QCOMPARE(accessible(edit(spell.nameField)).text(QAccessible::Description),
                 toQString(spell.tooltipName) + QStringLiteral(", ") + passes);
        QCOMPARE(accessible(edit(spell.minimumField)).text(QAccessible::Description), QString());
    }
    // Schools with no power field are skipped. The others name their fields after the group
    // caption, with " Vous" for power and " Ennemi" for resistance.
    for (const SchoolInfo& info : kSchools) {
        if (info.powerField.empty())
            continue;
        QCOMPARE(accessible(edit(info.powerField)).text(QAccessible::Name),
                 toQString(info.groupCaption) + QStringLiteral(" Vous"));
        QCOMPARE(accessible(edit(info.resistanceField)).text(QAccessible::Name),
                 toQString(info.groupCaption) + QStringLiteral(" Ennemi"));
    }

    // No field is known by its group's caption alone, and no two values share a name.
    std::set<QString> valueNames;
    // Every line edit has a name. A field named like its group must show that text itself.
    // Editable fields, and read-only fields still showing "0", are the values; inserting into the
    // set fails on a repeated name.
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>()) {
        const QString name = accessible(*field).text(QAccessible::Name);
        const auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
        QVERIFY2(!name.isEmpty(), qPrintable(field->objectName()));
        if (name == group->title())
            QCOMPARE(field->text(), name);  // a heading such as "Feu" says its own text
        if (!field->isReadOnly() || field->text() == QStringLiteral("0"))
            QVERIFY2(valueNames.insert(name).second, qPrintable(name));
    }
    // The unique value names must equal the inputs plus two results per spell, so exactly those
    // fields were counted as values.
    QCOMPARE(valueNames.size(), kInputFields.size() + 2 * kSpells.size());
    QCOMPARE(accessible(*program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox2")))
                 .text(QAccessible::Name),
             QStringLiteral("Puissance/Resistance"));
}

// Each line edit's read-only and editable states must match isReadOnly. After Degat, Edit36 (Fire
// dart minimum, default 8) reads "8" as one character.
void MainWindowTest::readOnlyFieldsAreReadOnlyForAssistiveTechnology() {
    for (QLineEdit* field : program_->vrel.findChildren<QLineEdit*>()) {
        const QAccessible::State state = accessible(*field).state();
        QVERIFY2(bool(state.readOnly) == field->isReadOnly(), qPrintable(field->objectName()));
        QVERIFY2(bool(state.editable) == !field->isReadOnly(), qPrintable(field->objectName()));
    }

    // A result still reads, selects and follows its text for a screen reader.
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    QAccessibleInterface& result = accessible(edit("Edit36"));
    QCOMPARE(result.role(), QAccessible::EditableText);
    QCOMPARE(result.text(QAccessible::Value), QStringLiteral("8"));
    QAccessibleTextInterface* text = result.textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 1);
    QCOMPARE(text->text(0, 1), QStringLiteral("8"));
    QAccessibleTextInterface* heading = accessible(edit("Edit6")).textInterface();
    // Selecting characters 0 to 5 through the accessible text interface selects "Intel" of
    // "Intelligence" in the widget, and reading the selection back gives 0 and 5.
    heading->setSelection(0, 0, 5);
    QCOMPARE(edit("Edit6").selectedText(), QStringLiteral("Intel"));
    int start = -1, end = -1;
    heading->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 5));
}

// Red spells are pure red and the rest green (0, 128, 0) in both the active and inactive palette,
// so the colour stays when the window loses focus. Fields use 11-pixel fonts, and Label1 a
// 13-pixel font at a fixed place at its hinted size.
void MainWindowTest::spellNamesInTheirColourAndFont() {
    for (const Spell& spell : kSpells) {
        const QLineEdit& name = edit(spell.nameField);
        QCOMPARE(name.text(), toQString(spell.displayName));
        const QColor expected =
            spell.colour == SpellColour::Red ? QColor(255, 0, 0) : QColor(0, 128, 0);
        QCOMPARE(name.palette().color(QPalette::Active, QPalette::Text), expected);
        QCOMPARE(name.palette().color(QPalette::Inactive, QPalette::Text), expected);
        QCOMPARE(QFontInfo(name.font()).pixelSize(), 11);
    }
    QCOMPARE(QFontInfo(edit("Edit1").font()).pixelSize(), 11);
    auto* label = program_->vrel.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label != nullptr);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 13);
    QCOMPARE(label->pos(), QPoint(456, 376));
    QCOMPARE(label->size(), label->sizeHint());
}

// Every field that a run reads or writes is there, once, and is a line edit.
void MainWindowTest::everyRunFieldExistsOnce() {
    // Names of every field a run uses: the inputs, and each spell's name, minimum and maximum
    // fields.
    std::vector<std::string_view> used;
    for (const InputField& input : kInputFields) used.push_back(input.field);
    for (const Spell& spell : kSpells) {
        used.push_back(spell.nameField);
        used.push_back(spell.minimumField);
        used.push_back(spell.maximumField);
    }
    std::set<QString> names;
    for (QWidget* widget : program_->vrel.findChildren<QWidget*>()) {
        // Qt gives its own helper widgets names beginning with "qt_"; those and unnamed widgets
        // are left out of the uniqueness check.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            QVERIFY2(names.insert(widget->objectName()).second, qPrintable(widget->objectName()));
    }
    // findChildren searches recursively, so a name found in two groups, or on a widget that is not
    // a line edit, fails here.
    for (std::string_view field : used) {
        const auto found = program_->vrel.findChildren<QLineEdit*>(toQString(field));
        QVERIFY2(found.size() == 1, std::string(field).c_str());
    }
}

// Inside a group every control lies within the group's rectangle, and two controls share at most
// a border line (the grids put neighbouring boxes one pixel into each other, as designed).
void MainWindowTest::controlsLieInsideTheirGroupsWithoutOverlapping() {
    // Nine groups. Each must fit inside the minimum size of the surface that holds them and have
    // at least five direct children. Each pair of children may overlap by at most a one-pixel
    // line: a 1-by-20 intersection passes, a 2-by-2 one fails.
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
void MainWindowTest::everySpellNameFitsItsField() {
    // The usable width is the line edit's contents rectangle, less its text margins and 2 pixels
    // on each side. A contents width of 100 leaves room for 96.
    constexpr int kLineEditInnerMargin = 2;  // Qt's fixed margin on each side of the text
    for (const Spell& spell : kSpells) {
        QLineEdit& name = edit(spell.nameField);
        QStyleOptionFrame option;
        option.initFrom(&name);
        option.rect = name.rect();
        // The frame width is set on the option so that subElementRect subtracts the frame as the
        // line edit itself does.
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

// The scroll area takes no focus, so Tab skips it. Shrinking the window to 400 by 250 brings up
// both scroll bars. Scrolling 100 pixels moves the Fire group 100 pixels left in the window, while
// its place among the controls stays the same.
void MainWindowTest::scrollsWhenSmallerThanItsControls() {
    auto* scroller = program_->vrel.findChild<QScrollArea*>();
    QVERIFY(scroller != nullptr);
    QCOMPARE(scroller->focusPolicy(), Qt::NoFocus);
    QWidget& fireGroup = *program_->vrel.findChild<QGroupBox*>(QStringLiteral("GroupBox3"));
    QCOMPARE(fireGroup.geometry(), QRect(144, 0, 205, 257));
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());

    program_->vrel.resize(400, 250);
    // The scroll bars appear only after the resize's layout events are processed, so the check
    // retries.
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    const QPoint before = fireGroup.mapTo(&program_->vrel, QPoint(0, 0));
    scroller->horizontalScrollBar()->setValue(100);
    QCOMPARE(fireGroup.mapTo(&program_->vrel, QPoint(0, 0)), before - QPoint(100, 0));
    QCOMPARE(fireGroup.geometry(), QRect(144, 0, 205, 257));  // controls keep their places
}

// After a run, a result wider than its field shows its first digits, as a native edit control does.
void MainWindowTest::resultsShowFromTheirFirstCharacter() {
    edit("Edit2").setText(QStringLiteral("2147483536"));
    edit("Edit30").setText(QStringLiteral("64"));
    edit("Edit31").setText(QStringLiteral("1"));
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    QCOMPARE(reports_, QStringList{});
    const QLineEdit& lightMinimum = edit("Edit107");
    QCOMPARE(lightMinimum.text(), QStringLiteral("838488366986795520"));
    QVERIFY(lightMinimum.fontMetrics().horizontalAdvance(lightMinimum.text()) >
            lightMinimum.width());
    for (const Spell& spell : kSpells) {
        for (std::string_view field : {spell.minimumField, spell.maximumField})
            QVERIFY2(edit(field).cursorPosition() == 0, std::string(field).c_str());
    }
}

// Columns: the button, the key as an int with its modifiers, and whether the button opens a
// message box. Keypad Enter is sent with KeypadModifier.
void MainWindowTest::returnAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("showsMessage");
    QTest::newRow("Degat, Return") << "Button15" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Degat, keypad Enter")
        << "Button15" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
    QTest::newRow("Aide, Return") << "Button14" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("power Aide, keypad Enter")
        << "Button1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
}

// The button gets focus as if by Tab. A help button must open its message box; Degat must write
// every result. Either way the spy must count exactly one click, so the key does not click twice.
void MainWindowTest::returnAndEnterPressTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, showsMessage);
    QPushButton& pressed = this->button(qPrintable(button));
    pressed.setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(&pressed, &QPushButton::clicked);
    // Key and modifiers are stored as ints in the table and cast back for the click.
    const auto press = [&] {
        QTest::keyClick(&pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };
    if (showsMessage) {
        QVERIFY(vrel::qt::testing::whileModal(press, [](QWidget&) {}));
    } else {
        setResultsTo(QStringLiteral("old"));
        press();
        QCOMPARE(resultFieldsChangedFrom(QStringLiteral("old")).size(), 2 * kSpellCount);
    }
    QCOMPARE(clicks.count(), 1);
}

namespace {

// How many of the pixels of two images of the same size differ.
int differingPixels(const QImage& before, const QImage& after) {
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
void MainWindowTest::loneAltAndF10HighlightTheFirstMenu_data() {
    // Columns: the key, and the selection's anchor and caret in "12345". Caret before anchor
    // selects backwards; equal values leave only a caret.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::newRow("Alt, selected forwards") << int(Qt::Key_Alt) << 1 << 4;
    QTest::newRow("F10, selected backwards") << int(Qt::Key_F10) << 4 << 1;
    QTest::newRow("F10, caret only") << int(Qt::Key_F10) << 2 << 2;
}

void MainWindowTest::loneAltAndF10HighlightTheFirstMenu() {
    QFETCH(int, key);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QLineEdit& wisdom = edit("Edit2");
    // Mouse focus does not select the field's text, so the selection set next is the one tested.
    wisdom.setFocus(Qt::MouseFocusReason);
    wisdom.setText(QStringLiteral("12345"));
    // A negative length selects backwards from anchor, leaving the caret at the selection's start.
    // For example, anchor 4 and caret 1 select "234" with the caret at 1.
    wisdom.setSelection(anchor, caret - anchor);
    const QString selected = wisdom.selectedText();
    auto* bar = program_->vrel.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    auto* file = program_->vrel.findChild<QMenu*>(QStringLiteral("Fichier1"));
    const QRect fileItem = bar->actionGeometry(file->menuAction());
    // Grabs only the "Fichier" item's rectangle of the menu bar, so the pixels compared are that
    // item's.
    const auto itemPixels = [&] { return bar->grab(fileItem).toImage(); };
    const QImage unfocused = itemPixels();

    if (key == Qt::Key_Alt) {
        // Alt is pressed with its own modifier and released with none, as a lone Alt key arrives.
        QTest::keyPress(&wisdom, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(&wisdom, Qt::Key_Alt, Qt::NoModifier);
    } else {
        QTest::keyClick(&wisdom, Qt::Key(key));
    }
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), file->menuAction());
    QVERIFY(!file->isVisible());
    const int changed = differingPixels(unfocused, itemPixels());
    // More than half the item's pixels must change: a 40 by 20 item has 800 pixels and needs over
    // 400 changed.
    QVERIFY2(changed * 2 > fileItem.width() * fileItem.height(),
             qPrintable(QStringLiteral("%1 of the item's %2 pixels changed")
                            .arg(changed)
                            .arg(fileItem.width() * fileItem.height())));

    // Escape must give focus back to the field, clear the active item, restore every pixel of it,
    // and keep the selection and caret.
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &wisdom);
    QCOMPARE(bar->activeAction(), nullptr);
    QCOMPARE(differingPixels(unfocused, itemPixels()), 0);
    QCOMPARE(wisdom.selectedText(), selected);
    QCOMPARE(wisdom.cursorPosition(), caret);
    QTest::keyClicks(&wisdom, QStringLiteral("9"));
    // The typed 9 replaces the selection. Anchor 1 and caret 4 turn "12345" into "195"; a caret
    // alone at 2 gives "129345".
    const int from = std::min(anchor, caret);
    QCOMPARE(wisdom.text(), QStringLiteral("12345").replace(from, std::abs(caret - anchor), u'9'));
}

namespace {

// Opens field's context menu as a right click does; calls use on it while it is open, then
// closes it. Returns the texts of its items without their access keys and shortcuts.
QStringList withContextMenu(QLineEdit& field, const std::function<void(QMenu&)>& use = {}) {
    // A mouse context-menu event at the field's centre, with its global position, makes the field
    // open its menu as the active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, field.rect().center(),
                            field.mapToGlobal(field.rect().center()));
    QApplication::sendEvent(&field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The sentinel text makes any comparison of the items fail with a readable value.
    if (menu == nullptr)
        return {QStringLiteral("no context menu")};
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // Separators are dropped, the text after a tab is cut off and ampersands removed:
        // "&Copier\tCtrl+C" becomes "Copier".
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    // use is called while the menu is still open, so an action it triggers acts on the field.
    if (use)
        use(*menu);
    menu->close();
    return items;
}

}  // namespace

// Columns: the way of pasting, the clipboard text, the selection in "100", and the field's
// expected text. Seven cases for each of three ways make 21 rows.
void MainWindowTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("result");
    const QStringList ways{QStringLiteral("Ctrl+V"), QStringLiteral("Shift+Insert"),
                           QStringLiteral("context menu")};
    for (const QString& how : ways) {
        // Adds a row named after the way and the case with how in its first column, and returns it
        // so the case's remaining columns can be streamed into it. "at the caret" inserts "25" at
        // 1 to give "12500"; "line break first" pastes an empty first line over "1" to leave "00".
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

// Mouse focus keeps the field from selecting all its text, so the row's selection holds. With no
// selection the caret is placed at selectionStart. The text is then pasted by key or through the
// context menu's "Co&ller" item.
void MainWindowTest::pasteKeepsTheFirstLine() {
    QFETCH(QString, how);
    QFETCH(QString, pasted);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, result);
    QLineEdit& power = edit("Edit15");
    power.setFocus(Qt::MouseFocusReason);
    power.setSelection(selectionStart, selectionLength);
    // A zero-length selection sets no caret, so the caret is moved there explicitly.
    if (selectionLength == 0)
        power.setCursorPosition(selectionStart);
    QGuiApplication::clipboard()->setText(pasted);

    if (how == QLatin1String("Ctrl+V")) {
        QTest::keyClick(&power, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("Shift+Insert")) {
        QTest::keyClick(&power, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        withContextMenu(power, [](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->text().startsWith(QStringLiteral("Co&ller")))
                    action->trigger();
            }
        });
    }
    // Only the text before the first line break is pasted.
    QCOMPARE(power.text(), result);

    // Nothing is pasted into a read-only field.
    QLineEdit& result0 = edit("Edit36");
    // Ctrl+V in a read-only result must leave its "0" unchanged.
    result0.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&result0, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(result0.text(), QStringLiteral("0"));
}

// Pasting "25\n" over Edit1 leaves "25", its default. So Degat reports nothing, and the first
// spell's minimum is its default result, "8".
void MainWindowTest::pastedLineBreakIsNoFailure() {
    QLineEdit& intelligence = edit("Edit1");
    intelligence.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("25\n"));
    QTest::keyClick(&intelligence, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(&button("Button15"), Qt::LeftButton);
    QCOMPARE(reports_, QStringList{});
    QCOMPARE(edit(kSpells.front().minimumField).text(), QStringLiteral("8"));
}

// Qt's own texts are French: the fields' context menu.
void MainWindowTest::contextMenuIsFrench_data() {
    // Columns: the field and the items its context menu must list. An editable field offers seven
    // items; a read-only one offers only copy and select-all.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("editable") << "Edit1" << QStringList{QString::fromUtf8("Annuler"),
                                                        QString::fromUtf8("Rétablir"),
                                                        QString::fromUtf8("Couper"),
                                                        QString::fromUtf8("Copier"),
                                                        QString::fromUtf8("Coller"),
                                                        QString::fromUtf8("Supprimer"),
                                                        QString::fromUtf8("Tout sélectionner")};
    QTest::newRow("read-only") << "Edit36"
                               << QStringList{QString::fromUtf8("Copier"),
                                              QString::fromUtf8("Tout sélectionner")};
}

void MainWindowTest::contextMenuIsFrench() {
    QFETCH(QString, field);
    QFETCH(QStringList, items);
    // The menu's items, with access keys and shortcuts removed, must match the row exactly and in
    // order.
    QCOMPARE(withContextMenu(edit(field.toStdString())), items);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
