#include "main_window.h"

#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <stdexcept>

#include "access_keys.h"
#include "form_geometry.h"
#include "message_boxes.h"
#include "placement.h"
#include "qt_text.h"
#include "surface.h"

namespace vrel::ui {

namespace {

const QString kColourLegend =
    QStringLiteral("Les sorts en rouge passe la CA , les sorts en vert ne passe pas la CA.");
const QString kPowerHelp = QStringLiteral(
    "Les puissances sont les votres , les resistances celles de votre adversaire.Les Morts-Vivant "
    ", Momies et Squellettes ont une resistance a la Necromancie de 99999. Tous les autres type de "
    "monstre ont une resistance a la lumiere de 99999.");

struct SchoolRunHandler {
    School school;
    void (TVrel::*handler)();
};

constexpr std::array<SchoolRunHandler, 6> kSchoolRunHandlers{{
    {School::Fire, &TVrel::Button2Click},
    {School::Water, &TVrel::Button5Click},
    {School::Air, &TVrel::Button7Click},
    {School::Earth, &TVrel::Button11Click},
    {School::Necromancy, &TVrel::Button13Click},
    {School::Light, &TVrel::Button9Click},
}};

QPushButton& buttonNamed(const QWidget& window, std::string_view name) {
    auto* button = window.findChild<QPushButton*>(toQString(name));
    if (button == nullptr)
        throw std::out_of_range("no button named " + std::string(name));
    return *button;
}

QDialog& shown(QDialog* window) {
    if (window == nullptr)
        throw std::logic_error("the Help and About windows were not given to the main window");
    return *window;
}

}  // namespace

TVrel::TVrel(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Vrel"));
    setWindowTitle(toQString(kWindowCaption));

    auto* scroller = new QScrollArea(this);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("Surface"));
    buildSurface(*canvas, fields_);
    scroller->setWidget(canvas);
    setCentralWidget(scroller);

    buildMenu();
    connectButtons();
    placeByOuterRect(*this, kMainWindowOuter);

    QLineEdit& intelligence = *fields_.find(kIntelligenceField);
    intelligence.setFocus();
    intelligence.selectAll();
}

void TVrel::setModalWindows(QDialog& help, QDialog& about) {
    help_ = &help;
    about_ = &about;
}

template <typename Sender, typename Signal>
void TVrel::handle(Sender* sender, Signal signal, void (TVrel::*handler)()) {
    connect(sender, signal, this, [this, handler] { handlers_.run([&] { (this->*handler)(); }); });
}

void TVrel::buildMenu() {
    QMenuBar& bar = *menuBar();
    bar.setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar.addMenu(QStringLiteral("Fichier"));
    file->setObjectName(QStringLiteral("Fichier1"));
    QAction* quit = file->addAction(QStringLiteral("Quitter"));
    quit->setObjectName(QStringLiteral("Quitter1"));
    handle(quit, &QAction::triggered, &TVrel::Quitter1Click);

    QMenu* question = bar.addMenu(QStringLiteral("?"));
    question->setObjectName(QStringLiteral("N1"));
    QAction* help = question->addAction(QStringLiteral("Aide"));
    help->setObjectName(QStringLiteral("CopyRight1"));
    handle(help, &QAction::triggered, &TVrel::CopyRight1Click);
    QAction* about = question->addAction(QStringLiteral("Copyright"));
    about->setObjectName(QStringLiteral("Copyright2"));
    handle(about, &QAction::triggered, &TVrel::Copyright2Click);

    assignAccessKeys(bar);
}

void TVrel::connectButtons() {
    handle(&buttonNamed(*this, kRunButton.name), &QPushButton::clicked, &TVrel::Button15Click);
    handle(&buttonNamed(*this, kHelpButton.name), &QPushButton::clicked, &TVrel::Button3Click);
    handle(&buttonNamed(*this, kPowerHelpButton), &QPushButton::clicked, &TVrel::Button1Click);
    for (const ResultGroupPlace& group : kResultGroups) {
        handle(&buttonNamed(*this, group.helpButton), &QPushButton::clicked, &TVrel::Button3Click);
        if (!group.runButton.empty())
            runButtons_[static_cast<std::size_t>(group.school)] =
                &buttonNamed(*this, group.runButton);
    }
    for (const SchoolRunHandler& run : kSchoolRunHandlers) {
        QPushButton* button = runButtons_[static_cast<std::size_t>(run.school)];
        if (button == nullptr)
            throw std::logic_error("a school run has no button");
        handle(button, &QPushButton::clicked, run.handler);
    }
}

void TVrel::startSchoolRun(School school) {
    QPushButton* button = runButtons_[static_cast<std::size_t>(school)];
    if (button == nullptr)
        throw std::logic_error("a school run has no button");
    handlers_.raiseClick(*button);
}

void TVrel::Button15Click() {
    runAllSchools(fields_, [this](School school) { startSchoolRun(school); });
}

void TVrel::Button2Click() {
    runSchool(School::Fire, fields_);
}
void TVrel::Button5Click() {
    runSchool(School::Water, fields_);
}
void TVrel::Button7Click() {
    runSchool(School::Air, fields_);
}
void TVrel::Button11Click() {
    runSchool(School::Earth, fields_);
}
void TVrel::Button13Click() {
    runSchool(School::Necromancy, fields_);
}
void TVrel::Button9Click() {
    runSchool(School::Light, fields_);
}

void TVrel::Button3Click() {
    showPlainMessage(kColourLegend);
}
void TVrel::Button1Click() {
    showPlainMessage(kPowerHelp);
}

void TVrel::Quitter1Click() {
    close();
}
void TVrel::CopyRight1Click() {
    shown(help_).exec();
}
void TVrel::Copyright2Click() {
    shown(about_).exec();
}

}  // namespace vrel::ui
