#pragma once

// How long a test waits for something that must happen: one patience for every wait of the Qt
// suites, half a minute unless VREL_TEST_PATIENCE_MS changes it. A wait ends as soon as its
// condition holds and the patience only bounds a failing one, so it is set for the slowest case
// the suites meet: a sanitizer build on a machine loaded several times over.

#include <QTest>
#include <QtGlobal>

namespace vrel::qt::testing {

inline int patienceMs() {
    static const int patience = [] {
        bool given = false;
        const int asked = qEnvironmentVariableIntValue("VREL_TEST_PATIENCE_MS", &given);
        return given && asked > 0 ? asked : 30000;
    }();
    return patience;
}

}  // namespace vrel::qt::testing

#define VREL_TRY_VERIFY(expression) \
    QTRY_VERIFY_WITH_TIMEOUT(expression, ::vrel::qt::testing::patienceMs())
#define VREL_TRY_VERIFY2(expression, message) \
    QTRY_VERIFY2_WITH_TIMEOUT(expression, message, ::vrel::qt::testing::patienceMs())
#define VREL_TRY_COMPARE(actual, expected) \
    QTRY_COMPARE_WITH_TIMEOUT(actual, expected, ::vrel::qt::testing::patienceMs())
