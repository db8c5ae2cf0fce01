#include "ui/qt/start_up.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/qt/program_style.h"

namespace vrel::qt {

namespace {

// The .ico's five images, in its order, from their PNG copies.
QIcon applicationIcon() {
    QIcon icon;
    for (const char* image : {"48-8", "32-8", "32-4", "16-4", "32-1"})
        icon.addFile(QStringLiteral(":/window-icon/%1.png").arg(QLatin1String(image)));
    return icon;
}

// Installs Qt's own French translations (Debian's qt6-translations-l10n, from Qt's translations
// path), so that Qt's standard texts, such as a field's context menu, are French as the windows
// are; leaves Qt's English where they are missing. Does it once per application.
void loadQtTranslations(QApplication& application) {
    const QString name = QStringLiteral("qtbase");
    if (application.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* translator = new QTranslator(&application);
    translator->setObjectName(name);
    if (translator->load(QLocale(QLocale::French, QLocale::France), name, QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;  // Qt's English texts, then
    }
}

}  // namespace

Program::Program() {
    vrel.setModalWindows(form6, form5);
}

std::unique_ptr<Program> startProgram(QApplication& application) {
    // The arithmetic is exact in software, so no floating-point environment is set up here.
    application.setStyle(new ProgramStyle);
    loadQtTranslations(application);
    QApplication::setWindowIcon(applicationIcon());
    // Before any window exists: Wayland takes a window's app id when the window is created, and
    // docks match it to the installed desktop file to show its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VREL_APP_ID));
    auto program = std::make_unique<Program>();
    program->vrel.show();
    // The main window reaches the screen before the About and Help windows' content is built;
    // input waits in the queue until the event loop, so it cannot reach the menu before then.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    program->form5.buildContent();
    program->form6.buildContent();
    return program;
}

int runProgram(QApplication& application) {
    const std::unique_ptr<Program> program = startProgram(application);
    return QApplication::exec();
}

}  // namespace vrel::qt
