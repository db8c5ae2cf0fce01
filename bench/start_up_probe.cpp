// Starts the program's windows, the least Qt Widgets window with the same title and menu, or that
// least window holding the main window's controls as bare Qt widgets (same kinds, texts and
// places; no fonts, colours, fields, icon, help windows), all in the same executable so that
// loading costs the same, and runs the event loop until it is killed: start_up_bench times each
// from exec to its window being mapped. The bare widgets show what the controls themselves cost,
// which no change to the program's own start-up can remove.
//   start_up_probe program|least|bare

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "bench/least_window.h"
#include "forms/main_window_form.h"
#include "ui/qt/start_up.h"

namespace {

QWidget* bareWidget(const vrel::forms::Control& control, QWidget& parent) {
    using vrel::forms::ControlKind;
    const QString text = QString::fromUtf8(control.text.data(), qsizetype(control.text.size()));
    switch (control.kind) {
        case ControlKind::Group:
            return new QGroupBox(text, &parent);
        case ControlKind::EditableField:
        case ControlKind::ReadOnlyField:
            return new QLineEdit(text, &parent);
        case ControlKind::Button:
            return new QPushButton(text, &parent);
        case ControlKind::HiddenButton:
            return nullptr;
        case ControlKind::Label:
            return new QLabel(text, &parent);
        case ControlKind::Tile:
            return new QLabel(&parent);
    }
    return nullptr;
}

void addBareControls(QMainWindow& window) {
    auto* surface = new QWidget(&window);
    std::unordered_map<std::string_view, QWidget*> created;
    for (const vrel::forms::Control& control : vrel::forms::mainWindowForm().controls) {
        QWidget& parent = control.parent.empty() ? *surface : *created.at(control.parent);
        if (QWidget* widget = bareWidget(control, parent)) {
            widget->setGeometry(control.rect.left, control.rect.top, control.rect.width,
                                control.rect.height);
            created.emplace(control.name, widget);
        }
    }
    window.setCentralWidget(surface);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::string_view kind = argc == 2 ? argv[1] : "";
    if (kind == "program")
        return vrel::qt::runProgram(application);
    if (kind != "least" && kind != "bare")
        return 2;
    const std::unique_ptr<QMainWindow> least = makeLeastWindow();
    if (kind == "bare")
        addBareControls(*least);
    least->show();
    return QApplication::exec();
}
