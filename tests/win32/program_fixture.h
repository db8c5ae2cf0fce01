#pragma once

// A fresh program for each test: its three windows, the main window shown and active, and a
// reporter that keeps the failures' texts instead of showing them in boxes.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/menu.h"
#include "tests/expectations/main_window.h"
#include "tests/win32/driver.h"
#include "ui/win32/start_up.h"

namespace vrel::win32::testing {

// The screen density that the run was started at: VREL_EXPECTED_DPI, 96 unless set.
int expectedDpi();
// A designed length, or rectangle (as left, top, right, bottom), at that density, rounded to the
// nearest pixel; a rectangle's edges each scaled, so that what touches at 96 dpi still touches.
int atExpectedDensity(int designed);
RECT atExpectedDensity(const expectations::DesignedRect& designed);
// The same at dpi dots per inch.
int atDensity(int designed, int dpi);
RECT atDensity(const expectations::DesignedRect& designed, int dpi);

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The program, its windows hidden, with the fixture's reporter.
    void makeProgram();

    HWND mainWindow() const { return program_->vrel.handle(); }
    // The main window's control named name; fails the test when there is none.
    HWND control(std::string_view name) const;
    std::string text(std::string_view name) const { return utf8TextOf(control(name)); }
    void setText(std::string_view name, std::string_view text) const;
    // Chooses the menu item of command, whose window or box then opens modally, and hands what
    // opened to inspect while it is open (see whileModal); false if nothing opened.
    bool whileOpenFromMenu(forms::MenuCommand command, const std::function<void(HWND)>& inspect);

    std::unique_ptr<Program> program_;
    std::vector<std::string> reports_;
};

}  // namespace vrel::win32::testing
