#pragma once

// Drives the program's modal windows from a test: opens one, hands it over while its own event
// loop runs, then closes it, so that no test ever blocks on a box.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/qt/patience.h"

namespace vrel::qt::testing {

// Calls open, which must show a modal window and return when it closes; while it is open, calls
// inspect on it, then closes it (a message box by Escape, any other window by close()).
// Returns false if no modal window came within the patience.
inline bool whileModal(const std::function<void()>& open,
                       const std::function<void(QWidget&)>& inspect) {
    bool seen = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            if (waited.elapsed() > patienceMs())
                poll.stop();
            return;
        }
        poll.stop();
        seen = true;
        inspect(*modal);
        if (qobject_cast<QMessageBox*>(modal) != nullptr) {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else {
            modal->close();
        }
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

}  // namespace vrel::qt::testing
