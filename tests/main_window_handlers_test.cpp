// The main window's handlers on a window with no toolkit: what each button and menu item runs,
// and how the run buttons and menu ids are found.

#include "forms/main_window_handlers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/runs.h"
#include "forms/handlers.h"
#include "forms/main_window_form.h"
#include "forms/menu.h"
#include "forms/school_run_buttons.h"
#include "tests/expectations/lookups.h"

namespace vrel::forms {
namespace {

using expectations::resultFieldsOf;

// The window's fields: a plain store that remembers which fields were written.
class RecordingFields final : public FieldAccess {
  public:
    std::string text(std::string_view field) const override { return store_.text(field); }
    void setText(std::string_view field, std::string_view text) override {
        written.emplace(field);
        store_.setText(field, text);
    }

    std::set<std::string> written;

  private:
    FieldStore store_;
};

// A front end with no toolkit: a school run's click runs the handler of its hidden button, as a
// toolkit's raised click would; modal windows are known by their names.
class PlainWindow : public MainWindowHandlers<PlainWindow, std::string> {
  public:
    // What the front end was asked to do, in order.
    std::vector<std::string> done;
    RecordingFields store;

    void click(std::string_view button) {
        (this->*clickHandler<PlainWindow>(at(mainWindowForm(), button)))();
    }

  private:
    friend class MainWindowHandlers<PlainWindow, std::string>;
    FieldAccess& fields() { return store; }
    void startSchoolRun(School school) {
        done.push_back("start " + std::string(runButtonOf(school)));
        click(runButtonOf(school));
    }
    void showHelpMessage(std::string_view text) { done.push_back("message " + std::string(text)); }
    void closeWindow() { done.emplace_back("close"); }
    void showModally(std::string& window) { done.push_back("modal " + window); }
};

// Each hidden "Degat" button runs the school of the group it lies in, and no other.
TEST(MainWindowHandlersTest, EachRunButtonRunsItsGroupsSchool) {
    for (const expectations::SchoolRunRow& run : expectations::kSchoolRuns) {
        PlainWindow window;
        window.click(run.button);
        EXPECT_EQ(window.store.written, resultFieldsOf({run.school})) << run.button;
        EXPECT_TRUE(window.done.empty()) << run.button;
    }
}

TEST(MainWindowHandlersTest, DegatRunsArcaneThenStartsEverySchoolInOrder) {
    PlainWindow window;
    window.click("Button15");
    std::vector<std::string> started;
    for (const expectations::SchoolRunRow& run : expectations::kSchoolRuns)
        started.push_back("start " + std::string(run.button));
    EXPECT_EQ(window.done, started);
    EXPECT_EQ(window.store.written, expectations::allResultFields());
}

TEST(MainWindowHandlersTest, HelpButtonsShowTheirMessages) {
    PlainWindow window;
    window.click("Button14");
    window.click("Button1");
    EXPECT_EQ(window.done,
              (std::vector<std::string>{"message " + std::string(expectations::kColourLegend),
                                        "message " + std::string(expectations::kPowerHelp)}));
}

TEST(MainWindowHandlersTest, MenuHandlersCloseAndShowTheModalWindows) {
    PlainWindow window;
    EXPECT_THROW(window.CopyRight1Click(), std::logic_error);
    EXPECT_THROW(window.Copyright2Click(), std::logic_error);
    EXPECT_TRUE(window.done.empty());

    std::string help = "Form6", about = "Form5";
    window.setModalWindows(help, about);
    for (MenuCommand command :
         {MenuCommand::ShowHelpWindow, MenuCommand::ShowAboutWindow, MenuCommand::Quit})
        (window.*commandHandler<PlainWindow>(command))();
    EXPECT_EQ(window.done, (std::vector<std::string>{"modal Form6", "modal Form5", "close"}));
}

// A front end may take a command's number as its menu item's id and find the command back.
TEST(MenuCommandTest, NumbersAreDistinctAndLeadBack) {
    std::set<std::size_t> numbers;
    for (const Menu& menu : mainMenuBar().menus) {
        for (const MenuItem& item : menu.items) {
            const std::size_t number = menuCommandIndex(item.command);
            EXPECT_LT(number, kMenuCommandCount) << item.name;
            EXPECT_TRUE(numbers.insert(number).second) << item.name;
            EXPECT_EQ(menuCommandAt(number), item.command) << item.name;
        }
    }
    EXPECT_EQ(numbers.size(), kMenuCommandCount);
    EXPECT_EQ(menuCommandAt(kMenuCommandCount), std::nullopt);
}

// A stand-in for a toolkit's buttons: each known name has one.
struct Buttons {
    std::map<std::string, int, std::less<>> byName;
    const int* find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : &found->second;
    }
};

TEST(SchoolRunButtonsTest, FindsEachSchoolsButtonByItsName) {
    const Buttons window{{{"Button2", 2},
                          {"Button5", 5},
                          {"Button7", 7},
                          {"Button9", 9},
                          {"Button11", 11},
                          {"Button13", 13},
                          {"Button15", 15}}};
    const auto buttons = SchoolRunButtons<const int*>::found(
        [&](std::string_view name) { return window.find(name); });
    for (School school : kAllSchoolsRunOrder)
        EXPECT_EQ(buttons.at(school), window.find(runButtonOf(school)));
    EXPECT_THROW(buttons.at(School::Arcane), std::logic_error);
}

TEST(SchoolRunButtonsTest, AMissingButtonIsAFault) {
    const Buttons window{{{"Button2", 2}, {"Button5", 5}, {"Button7", 7}, {"Button9", 9},
                          {"Button11", 11}}};
    EXPECT_THROW(SchoolRunButtons<const int*>::found(
                     [&](std::string_view name) { return window.find(name); }),
                 std::logic_error);
    EXPECT_THROW(SchoolRunButtons<const int*>().at(School::Fire), std::logic_error);
}

}  // namespace
}  // namespace vrel::forms
