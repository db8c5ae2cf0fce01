// Rules that the front ends follow at start: how the Windows program first shows its main window,
// and which font family each typeface is drawn in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/present_families.h"
#include "ui/win32/show_command.h"

namespace vrel::forms {
namespace {

TEST(ShowCommandTest, OnlyMaximisedAndMinimisedWithoutActivationAreKept) {
    using win32::ShowCommand;
    using win32::showCommandFromWindows;
    const struct {
        const char* name;
        int showWindow;
        ShowCommand command;
    } cases[] = {
        {"SW_HIDE", 0, ShowCommand::Normal},
        {"SW_SHOWNORMAL", 1, ShowCommand::Normal},
        {"SW_SHOWMINIMIZED", 2, ShowCommand::Normal},
        {"SW_SHOWMAXIMIZED", 3, ShowCommand::Maximized},
        {"SW_MINIMIZE", 6, ShowCommand::Normal},
        {"SW_SHOWMINNOACTIVE", 7, ShowCommand::Minimized},
        {"SW_SHOWDEFAULT", 10, ShowCommand::Normal},
        {"out of range", -1, ShowCommand::Normal},
    };
    for (const auto& c : cases) EXPECT_EQ(showCommandFromWindows(c.showWindow), c.command) << c.name;
}

// A system that has the families given and records the questions asked of it.
struct FakeSystem {
    explicit FakeSystem(std::vector<std::string> present = {}) : has(std::move(present)) {}
    FakeSystem(const FakeSystem&) = delete;
    FakeSystem& operator=(const FakeSystem&) = delete;

    std::vector<std::string> has;
    std::vector<std::string> asked;
    PresentFamilies families{[this](std::string_view family) {
        asked.emplace_back(family);
        return std::find(has.begin(), has.end(), family) != has.end();
    }};
};

TEST(PresentFamiliesTest, TakesTheFirstFamilyTheSystemHas) {
    const Font form{Typeface::Form, 11};
    const Font parchment{Typeface::Parchment, 13};
    const std::string formStandIn(form.families().back());
    const std::string parchmentOwn(parchment.families().front());

    // A family whose name only begins with the form's own does not count as it.
    FakeSystem system({formStandIn, parchmentOwn, std::string(form.families().front()) + " Bold"});
    EXPECT_EQ(system.families.familyOf(form), formStandIn);
    EXPECT_EQ(system.families.familyOf(parchment), parchmentOwn);
    // The parchment's own family is there, so its stand-in is never asked about.
    EXPECT_EQ(system.asked.size(), form.families().size() + 1);
}

TEST(PresentFamiliesTest, AsksOncePerTypefaceWhateverTheSize) {
    FakeSystem system;  // has no font of any family
    for (int height : {11, 13, 11}) {
        EXPECT_EQ(system.families.familyOf({Typeface::Form, height}), "");
        EXPECT_EQ(system.families.familyOf({Typeface::Parchment, height}), "");
    }
    const Font form{Typeface::Form, 11};
    const Font parchment{Typeface::Parchment, 11};
    EXPECT_EQ(system.asked.size(), form.families().size() + parchment.families().size());
}

}  // namespace
}  // namespace vrel::forms
