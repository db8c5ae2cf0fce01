/*
 * Builds the main window from the form's description. The controls are rendered onto a scrolling
 * canvas, which fills the field map. The menu is built from the forms' menu bar, and every button
 * click and menu command is wired to its MainWindowHandlers handler through the HandlerGuard.
 * School runs start by raising clicks on the hidden per-school buttons, which are looked up once
 * after the buttons are connected. The window is then placed by its outer rectangle, and focus
 * goes to the form's initial field.
 */
#include "ui/qt/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <stdexcept>

#include "ui/qt/form_geometry.h"
#include "ui/qt/form_renderer.h"
#include "forms/handlers.h"
#include "forms/main_window_form.h"
#include "forms/menu.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/qt_text.h"

namespace vrel::qt {

namespace {

// findChild searches recursively, so buttons inside group boxes are found too.
QPushButton& buttonNamed(const QWidget& window, std::string_view name) {
    auto* button = window.findChild<QPushButton*>(toQString(name));
    if (button == nullptr)
        throw std::out_of_range("no button named " + std::string(name));
    return *button;
}

}  // namespace

TVrel::TVrel(QWidget* parent) : QMainWindow(parent) {
    const forms::Form& form = forms::mainWindowForm();
    setObjectName(toQString(form.name));
    setWindowTitle(toQString(form.caption));

    // The canvas sits in a scroll area, so a window made smaller than the form's covered area
    // scrolls instead of clipping; resizable lets the canvas grow past that minimum.
    auto* scroller = new QScrollArea(this);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("Surface"));
    renderForm(form, *canvas, &fields_);
    scroller->setWidget(canvas);
    setCentralWidget(scroller);

    buildMenu();
    connectButtons(form);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &TVrel::toggleMenuBarKeyboardMode);
    // Placement comes last, once the menu bar and contents exist.
    placeByOuterRect(*this, toQRect(form.outer));

    QLineEdit& focused = *fields_.find(form.initialFocus);
    focused.setFocus();
    // The whole initial field is selected, so the first typing replaces its text.
    focused.selectAll();
}

template <typename Sender, typename Signal>
void TVrel::handle(Sender* sender, Signal signal, void (TVrel::*handler)()) {
    // Every handler is MainWindowHandlers' own, so it is called on that base: called through
    // TVrel, the base's offset makes UndefinedBehaviorSanitizer take the call for one on another
    // type.
    using Handlers = forms::MainWindowHandlers<TVrel, QDialog>;
    const auto own = static_cast<void (Handlers::*)()>(handler);
    // The lambda's context is this window, so the connection ends with it. handlers_.run stops any
    // failure from escaping into Qt's signal emission.
    connect(sender, signal, this, [this, own] {
        handlers_.run([&] { (static_cast<Handlers&>(*this).*own)(); });
    });
}

void TVrel::buildMenu() {
    const forms::MenuBar& menus = forms::mainMenuBar();
    QMenuBar& bar = *menuBar();
    bar.setObjectName(toQString(menus.name));
    bar.setAccessibleName(toQString(menus.accessibleName));
    for (const forms::Menu& menu : menus.menus) {
        QMenu* shownMenu = bar.addMenu(toQString(menu.caption));
        shownMenu->setObjectName(toQString(menu.name));
        for (const forms::MenuItem& item : menu.items) {
            QAction* action = shownMenu->addAction(toQString(item.caption));
            action->setObjectName(toQString(item.name));
            // Each item's command maps to its own handler.
            handle(action, &QAction::triggered, forms::commandHandler<TVrel>(item.command));
        }
    }
}

// Qt's menu bar enters and leaves its keyboard mode on a lone Alt (see ProgramStyle) but knows
// nothing of F10, so F10 is given to it as that lone Alt.
void TVrel::toggleMenuBarKeyboardMode() {
    // With nothing focused, the window itself receives the synthesised keys.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = this;
    // These three events copy a real lone Alt: first an unclaimed shortcut override, then the
    // press with Alt held, then the release with no modifier left.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    override.ignore();
    QApplication::sendEvent(target, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void TVrel::connectButtons(const forms::Form& form) {
    for (const forms::Control& control : form.controls) {
        const forms::Handler<TVrel> handler = forms::clickHandler<TVrel>(control);
        // Controls without a click handler, such as labels and fields, are skipped.
        if (handler == nullptr)
            continue;
        handle(&buttonNamed(*this, control.name), &QPushButton::clicked, handler);
    }
    // The run buttons are looked up by name after wiring. A missing one throws out_of_range from
    // buttonNamed.
    runButtons_ = forms::SchoolRunButtons<QPushButton*>::found(
        [this](std::string_view name) { return &buttonNamed(*this, name); });
}

void TVrel::startSchoolRun(School school) {
    // The school's hidden button is clicked inside handlers_, so its run's failure is thrown back
    // to the handler that started it.
    handlers_.raiseClick(*runButtons_.at(school));
}

void TVrel::showHelpMessage(std::string_view text) {
    showPlainMessage(toQString(text));
}

void TVrel::closeWindow() {
    close();
}

void TVrel::showModally(QDialog& window) {
    // exec blocks in a modal loop until the window closes.
    window.exec();
}

}  // namespace vrel::qt
