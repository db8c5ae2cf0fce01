// The three windows under a real window manager (openbox on Xvfb, see
// tools/lib/run-with-window-manager): their outer sizes, frame included, are the designed ones once
// the window manager has framed them, however late it reports its frame; and what the user does to
// a window afterwards stays.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "forms/main_window_form.h"
#include "tests/expectations/lookups.h"
#include "tests/qt/patience.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/start_up.h"

using namespace vrel::qt;
using vrel::qt::testing::patienceMs;

class WindowManagerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void outerSizeFollowsTheFrame_data();
    void outerSizeFollowsTheFrame();
    void userResizeStays_data();
    void userResizeStays();
    void longMessageScrollsInsideABoxThatFitsTheScreen();
    void helpMessageWrapsAtHalfTheScreenWidth();

  private:
    QWidget& window(const QString& name) const;
    std::unique_ptr<Program> program_;
};

void WindowManagerTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// The windows as the program makes them, none shown yet: each test watches a window's first show.
void WindowManagerTest::init() {
    program_ = std::make_unique<Program>();
}

void WindowManagerTest::cleanup() {
    program_.reset();
}

QWidget& WindowManagerTest::window(const QString& name) const {
    if (name == QLatin1String("Vrel"))
        return program_->vrel;
    if (name == QLatin1String("Form6"))
        return program_->form6;
    return program_->form5;
}

namespace {

// Returns once every correction that the window's last events have started is made: the
// program corrects a size on a zero timer after the event, and sets the new size at once, so a
// zero timer started now runs after it.
void afterPendingCorrections() {
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    VREL_TRY_VERIFY(ran);
}

// The sizes that the window system reports for a window, in order. A size the program sets
// takes effect at once in the program, but the window manager answers each request in turn, so
// its answer to an earlier request can still arrive after a new size is set and undo it for a
// moment; a test that acts on the window once its last request is answered is not overtaken.
class ReportedSizes : public QObject {
  public:
    explicit ReportedSizes(QWidget& window) : window_(*window.windowHandle()) {
        window_.installEventFilter(this);
    }
    ~ReportedSizes() override { window_.removeEventFilter(this); }
    QSize last() const { return last_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && event->spontaneous())
            last_ = static_cast<QResizeEvent*>(event)->size();
        return false;
    }

  private:
    QWindow& window_;
    QSize last_;
};

QRect outerOf(const QString& window) {
    const vrel::expectations::WindowRow& row = vrel::expectations::windowRow(window.toStdString());
    return {row.outer.left, row.outer.top, row.outer.width, row.outer.height};
}

}  // namespace

void WindowManagerTest::outerSizeFollowsTheFrame_data() {
    QTest::addColumn<QString>("window");
    for (const vrel::expectations::WindowRow& row : vrel::expectations::kWindows)
        QTest::newRow(std::string(row.caption).c_str()) << toQString(row.objectName);
}

void WindowManagerTest::outerSizeFollowsTheFrame() {
    QFETCH(QString, window);
    const QRect outer = outerOf(window);
    QWidget& shown = this->window(window);
    shown.show();
    const ReportedSizes reported(shown);
    QVERIFY(QTest::qWaitForWindowExposed(&shown, patienceMs()));
    // The window manager has framed it: there is a title bar above the client area.
    VREL_TRY_VERIFY(shown.geometry().top() > shown.frameGeometry().top());
    VREL_TRY_COMPARE(shown.frameGeometry(), outer);
    QVERIFY(shown.geometry().height() < outer.height());
    VREL_TRY_COMPARE(reported.last(), shown.size());

    // Shown again, it keeps its place and size.
    const QSize client = shown.size();
    shown.hide();
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown, patienceMs()));
    VREL_TRY_VERIFY(shown.geometry().top() > shown.frameGeometry().top());
    VREL_TRY_COMPARE(shown.frameGeometry(), outer);
    QCOMPARE(shown.size(), client);
}

void WindowManagerTest::userResizeStays_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main") << "Vrel";
    QTest::newRow("Aide") << "Form6";
}

void WindowManagerTest::userResizeStays() {
    QFETCH(QString, window);
    QWidget& shown = this->window(window);
    shown.show();
    const ReportedSizes reported(shown);
    QVERIFY(QTest::qWaitForWindowExposed(&shown, patienceMs()));
    // Framed, and corrected to its designed outer size, which the window manager has answered:
    // the program's own resizing is done.
    VREL_TRY_VERIFY(shown.geometry().top() > shown.frameGeometry().top());
    VREL_TRY_COMPARE(shown.frameGeometry().size(), outerOf(window).size());
    VREL_TRY_COMPARE(reported.last(), shown.size());
    const QSize chosen(500, 200);
    shown.resize(chosen);
    VREL_TRY_COMPARE(reported.last(), chosen);
    afterPendingCorrections();
    QCOMPARE(shown.size(), chosen);  // nothing corrected it

    // Shown again, the frame comes back: the program sees it change and still keeps the size.
    shown.hide();
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown, patienceMs()));
    VREL_TRY_VERIFY(shown.geometry().top() > shown.frameGeometry().top());
    afterPendingCorrections();
    QCOMPARE(shown.size(), chosen);
}

void WindowManagerTest::longMessageScrollsInsideABoxThatFitsTheScreen() {
    QString text;
    while (text.size() < 40000) text += QStringLiteral("mot ");
    ProgramMessageBox box(QMessageBox::Critical, text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, patienceMs()));
    VREL_TRY_VERIFY(box.geometry().top() > box.frameGeometry().top());
    const QRect screen = box.screen()->availableGeometry();
    VREL_TRY_VERIFY2(screen.contains(box.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(box.frameGeometry().width())
                                .arg(box.frameGeometry().height())
                                .arg(box.frameGeometry().left())
                                .arg(box.frameGeometry().top())));
    QAbstractButton& ok = *box.buttons().front();
    QVERIFY(ok.isVisible());
    QVERIFY(screen.contains(QRect(ok.mapToGlobal(QPoint(0, 0)), ok.size())));
    QScrollBar& scroll = *box.textArea().verticalScrollBar();
    QVERIFY(scroll.isVisible());
    QVERIFY(scroll.maximum() > 0);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    VREL_TRY_VERIFY(QGuiApplication::clipboard()->text().contains(text + u'\n'));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
}

// The power and resistance help: wrapped at half the width of the screen (1024 px here).
void WindowManagerTest::helpMessageWrapsAtHalfTheScreenWidth() {
    const QString help = toQString(vrel::forms::kPowerHelp);
    ProgramMessageBox box(QMessageBox::NoIcon, help);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, patienceMs()));
    const int half = box.screen()->availableGeometry().width() / 2;
    QCOMPARE(half, 512);
    int widestWord = 0;
    for (const QString& word : help.split(u' '))
        widestWord = std::max(widestWord, box.fontMetrics().horizontalAdvance(word));
    const int width = box.textArea().width();
    QVERIFY2(width <= half && width > half - widestWord, qPrintable(QString::number(width)));
    // As many lines as wrapping at half the screen gives.
    const QWidget& text = *box.textArea().widget();
    QCOMPARE(text.height(), text.heightForWidth(half));
    QTest::keyClick(&box, Qt::Key_Escape);
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
