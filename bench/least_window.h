#pragma once

// The least Qt Widgets window with the program's title and menu: what start-up is measured
// against.

#include <QMainWindow>
#include <QMenuBar>
#include <memory>

inline std::unique_ptr<QMainWindow> makeLeastWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Vrel Thaumix"));
    window->menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"));
    QMenu* help = window->menuBar()->addMenu(QStringLiteral("?"));
    help->addAction(QStringLiteral("&Aide"));
    help->addAction(QStringLiteral("&Copyright"));
    return window;
}
