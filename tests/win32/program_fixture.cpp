/*
 * Holds the fixture's density helpers and the ProgramTest steps. Designed lengths and rectangles
 * are scaled to the run's expected dpi. ProgramTest builds a fresh program whose reporter stores
 * each failure's text in reports_, then shows and activates its main window. TearDown destroys it
 * and handles the messages left.
 */
#include "tests/win32/program_fixture.h"

#include <commctrl.h>

#include <cstdlib>

#include "ui/win32/wide_text.h"

namespace vrel::win32::testing {

int expectedDpi() {
    const char* wanted = std::getenv("VREL_EXPECTED_DPI");
    return wanted != nullptr ? std::atoi(wanted) : 96;
}

// Rounded to the nearest pixel, halves away from zero, as the system's MulDiv does.
int atDensity(int designed, int dpi) {
    // Adding 48 before dividing by 96 rounds to nearest: 3 at 144 dpi gives (432+48)/96 = 5, for
    // an exact 4.5.
    const int rounded = (std::abs(designed) * dpi + 48) / 96;
    return designed < 0 ? -rounded : rounded;
}

RECT atDensity(const expectations::DesignedRect& designed, int dpi) {
    // Right and bottom scale the far edge, not the width, so two rectangles sharing an edge at 96
    // dpi still share it.
    return {atDensity(designed.left, dpi), atDensity(designed.top, dpi),
            atDensity(designed.left + designed.width, dpi),
            atDensity(designed.top + designed.height, dpi)};
}

int atExpectedDensity(int designed) {
    return atDensity(designed, expectedDpi());
}

RECT atExpectedDensity(const expectations::DesignedRect& designed) {
    return atDensity(designed, expectedDpi());
}

void ProgramTest::makeProgram() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    // Registers the common control classes before the program's windows are created.
    InitCommonControlsEx(&controls);
    program_ = std::make_unique<Program>();
    program_->carrier.setReporter(
        [this](const forms::FailureReport& failure) { reports_.push_back(failure.text); });
}

void ProgramTest::SetUp() {
    makeProgram();
    program_->vrel.showAsStarted(SW_SHOWNORMAL);
    SetForegroundWindow(mainWindow());
    ASSERT_TRUE(processUntil([this] { return GetActiveWindow() == mainWindow(); }));
}

void ProgramTest::TearDown() {
    // Destroying the program can leave messages queued, so they are handled here.
    program_.reset();
    processPending();
}

HWND ProgramTest::control(std::string_view name) const {
    HWND found = program_->vrel.control(name);
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

void ProgramTest::setText(std::string_view name, std::string_view text) const {
    SetWindowTextW(control(name), toWide(text).c_str());
}

bool ProgramTest::whileOpenFromMenu(forms::MenuCommand command,
                                    const std::function<void(HWND)>& inspect) {
    return whileModal(
        mainWindow(),
        [&] {
            // Posting, then processing the queue, runs the command from the message loop, as a
            // menu choice would.
            PostMessageW(mainWindow(), WM_COMMAND, TVrel::menuId(command), 0);
            processPending();
        },
        inspect);
}

}  // namespace vrel::win32::testing
