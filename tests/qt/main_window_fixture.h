#pragma once

// A fresh program for each test function of a main-window suite, started as the program starts:
// its windows, the main window shown and active, and a reporter that keeps the failures' texts
// instead of showing boxes. A suite derives from QObject and from this, and calls startProgram()
// in init() and stopProgram() in cleanup().

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "tests/expectations/lookups.h"
#include "tests/qt/patience.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/start_up.h"

namespace vrel::qt::testing {

class MainWindowFixture {
  protected:
    void startProgram() {
        program_ = vrel::qt::startProgram(*qApp);
        program_->vrel.handlers().setReporter([this](const forms::FailureReport& failure) {
            reports_ << QString::fromStdString(failure.text);
        });
        reports_.clear();
        program_->vrel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program_->vrel, patienceMs()));
    }
    void stopProgram() { program_.reset(); }

    QPushButton& button(std::string_view name) const {
        auto* found = program_->vrel.findChild<QPushButton*>(toQString(name));
        if (found == nullptr)
            qFatal("no button %s", std::string(name).c_str());
        return *found;
    }
    QLineEdit& edit(std::string_view name) const {
        QLineEdit* found = program_->vrel.field(name);
        if (found == nullptr)
            qFatal("no field %s", std::string(name).c_str());
        return *found;
    }
    void clickDegat() const { QTest::mouseClick(&button("Button15"), Qt::LeftButton); }

    // Marks every result field, so that a field written shows even when its new text is "0".
    void setResultsTo(const QString& marker) const {
        for (const std::string& field : expectations::allResultFields()) edit(field).setText(marker);
    }
    std::set<std::string> resultFieldsChangedFrom(const QString& marker) const {
        std::set<std::string> changed;
        for (const std::string& field : expectations::allResultFields()) {
            if (edit(field).text() != marker)
                changed.insert(field);
        }
        return changed;
    }

    std::unique_ptr<Program> program_;
    QStringList reports_;
};

}  // namespace vrel::qt::testing
