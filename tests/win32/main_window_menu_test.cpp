// The menu and the boxes under wine: the items and their access keys, the Help and About windows
// opened modally, "Quitter" and the close box, and the help messages of the "Aide" buttons.

#include "forms/application_title.h"
#include "tests/win32/main_window_fixture.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/message_loop.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

namespace {

std::wstring captionAt(HMENU menu, int position) {
    wchar_t shown[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), shown, 64, MF_BYPOSITION);
    return shown;
}

// The id of the item that the window's menu bar shows with this caption; 0 if none.
UINT menuItemId(HWND window, std::string_view caption) {
    HMENU bar = GetMenu(window);
    for (int menu = 0; menu < GetMenuItemCount(bar); ++menu) {
        HMENU items = GetSubMenu(bar, menu);
        for (int item = 0; item < GetMenuItemCount(items); ++item) {
            if (captionAt(items, item) == toWide(caption))
                return GetMenuItemID(items, item);
        }
    }
    return 0;
}

// The items that open a window.
std::vector<expectations::MenuItemRow> windowItems() {
    std::vector<expectations::MenuItemRow> opening;
    for (const expectations::MenuItemRow& row : expectations::kMenuItems) {
        if (!row.opens.empty())
            opening.push_back(row);
    }
    return opening;
}

void CALLBACK endMenu(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

}  // namespace

class HelpMessageTest : public MainWindowTest,
                        public ::testing::WithParamInterface<expectations::HelpButtonRow> {};

// The visible buttons are clicked; the hidden ones, which no user can reach, are raised as the
// program itself raises them.
TEST_P(HelpMessageTest, ShowsItsMessageInAPlainBox) {
    HWND button = control(GetParam().button);
    MessageBoxContent shown;
    ASSERT_TRUE(whileModal(
        mainWindow(),
        [&] {
            if (IsWindowVisible(button))
                click(button);
            else
                FormWindow::notifyClicked(button);
        },
        [&](HWND box) { shown = readMessageBox(box); }));
    EXPECT_EQ(toUtf8(shown.text), GetParam().message);
    EXPECT_EQ(shown.caption, applicationTitle());
    EXPECT_FALSE(shown.hasIcon);
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(reports_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(MainWindow, HelpMessageTest,
                         ::testing::ValuesIn(expectations::kHelpButtons),
                         [](const ::testing::TestParamInfo<expectations::HelpButtonRow>& row) {
                             return std::string(row.param.button);
                         });

TEST_F(MainWindowTest, MenuWithAccessKeysAndNoShortcuts) {
    HMENU bar = GetMenu(mainWindow());
    ASSERT_NE(bar, nullptr);
    // The designed menus and items, in order; no tab in a caption: no shortcut key shown.
    std::vector<std::wstring> menus;
    std::vector<std::vector<std::wstring>> items;
    for (const expectations::MenuItemRow& row : expectations::kMenuItems) {
        if (menus.empty() || menus.back() != toWide(row.menuCaption)) {
            menus.push_back(toWide(row.menuCaption));
            items.emplace_back();
        }
        items.back().push_back(toWide(row.itemCaption));
    }
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(menus.size()));
    for (std::size_t menu = 0; menu < menus.size(); ++menu) {
        const int position = static_cast<int>(menu);
        EXPECT_EQ(captionAt(bar, position), menus[menu]);
        HMENU shown = GetSubMenu(bar, position);
        ASSERT_EQ(GetMenuItemCount(shown), static_cast<int>(items[menu].size()));
        for (std::size_t item = 0; item < items[menu].size(); ++item)
            EXPECT_EQ(captionAt(shown, static_cast<int>(item)), items[menu][item]);
    }
    EXPECT_EQ(menuItemId(mainWindow(), "&Quitter"), TVrel::menuId(forms::MenuCommand::Quit));
    EXPECT_EQ(menuItemId(mainWindow(), "&Aide"), TVrel::menuId(forms::MenuCommand::ShowHelpWindow));
    EXPECT_EQ(menuItemId(mainWindow(), "&Copyright"),
              TVrel::menuId(forms::MenuCommand::ShowAboutWindow));

    // Alt+F opens "Fichier" from the keyboard. The menu runs a loop of its own until it ends:
    // once its popup is open and it waits for input, it is ended (after the patience at the
    // latest, so that a menu that never waits cannot hold the test).
    std::vector<std::string> opened, waited;
    {
        MessageSpy opens(WM_INITMENUPOPUP, opened);
        opens.watch(mainWindow(), "menu");
        MessageSpy waits(WM_ENTERIDLE, waited, [&opened](HWND, WPARAM, LPARAM) {
            if (!opened.empty())
                EndMenu();
        });
        waits.watch(mainWindow(), "menu");
        const UINT_PTR backstop = SetTimer(nullptr, 0, patienceMs(), endMenu);
        HWND focus = GetFocus();
        PostMessageW(focus, WM_SYSKEYDOWN, 'F', 0x20000001);
        PostMessageW(focus, WM_SYSKEYUP, 'F', static_cast<LPARAM>(0xE0000001u));
        EXPECT_TRUE(processUntil([&opened] { return !opened.empty(); }));
        KillTimer(nullptr, backstop);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"menu"});
}

class ModalWindowTest : public MainWindowTest,
                        public ::testing::WithParamInterface<expectations::MenuItemRow> {};

TEST_P(ModalWindowTest, MenuOpensItModallyTwiceAlike) {
    const expectations::WindowRow& expected = expectations::windowRow(GetParam().opens);
    const UINT item = menuItemId(mainWindow(), GetParam().itemCaption);
    ASSERT_NE(item, 0u);
    const RECT designed = atExpectedDensity(expected.outer);
    HWND first = nullptr;
    for (int time = 0; time < 2; ++time) {  // shown again, not re-created
        HWND shown = nullptr;
        std::string caption, className;
        RECT outer{};
        bool mainTookInput = true;
        ASSERT_TRUE(whileModal(
            mainWindow(),
            [&] {
                PostMessageW(mainWindow(), WM_COMMAND, item, 0);
                processPending();
            },
            [&](HWND modal) {
                shown = modal;
                caption = utf8TextOf(modal);
                className = toUtf8(classOf(modal));
                GetWindowRect(modal, &outer);
                mainTookInput = IsWindowEnabled(mainWindow()) != FALSE;
            }));
        if (time == 0)
            first = shown;
        EXPECT_EQ(shown, first);
        EXPECT_EQ(caption, expected.caption);
        EXPECT_EQ(className, expected.className);
        EXPECT_TRUE(EqualRect(&outer, &designed))
            << outer.left << ", " << outer.top << ", " << outer.right << ", " << outer.bottom;
        EXPECT_FALSE(mainTookInput);
        EXPECT_FALSE(IsWindowVisible(shown));
        EXPECT_TRUE(IsWindow(shown));
        EXPECT_TRUE(IsWindowEnabled(mainWindow()));
        EXPECT_EQ(GetActiveWindow(), mainWindow());
    }
    EXPECT_EQ(reports_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ModalWindowTest,
    ::testing::ValuesIn(windowItems()),
    [](const ::testing::TestParamInfo<expectations::MenuItemRow>& row) {
        return std::string(row.param.item);
    });

TEST_F(MainWindowTest, QuitterEndsTheLoopWithCodeZero) {
    PostMessageW(mainWindow(), WM_COMMAND, menuItemId(mainWindow(), "&Quitter"), 0);
    const Quit quit = processPending();
    EXPECT_TRUE(quit.posted);
    EXPECT_EQ(quit.code, 0);
    EXPECT_EQ(program_->vrel.handle(), nullptr);
    EXPECT_EQ(program_->form5.handle(), nullptr);  // owned by the main window, gone with it
    EXPECT_EQ(program_->vrel.tooltips(), nullptr);
}

TEST_F(MainWindowTest, CloseBoxEndsTheProgramsLoop) {
    PostMessageW(mainWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    PostMessageW(nullptr, WM_NULL, 0, 0);
    EXPECT_EQ(runMessageLoop(), 0);
    EXPECT_EQ(program_->vrel.handle(), nullptr);
}
