// Start-up: the window shown as the program was started, and the title from the executable.

#include <cstdlib>
#include <cwctype>
#include <string>
#include <utility>

#include "forms/application_title.h"
#include "tests/win32/accessible_object.h"
#include "tests/win32/program_fixture.h"
#include "ui/win32/message_boxes.h"
#include "ui/win32/wide_text.h"

using namespace vrel::win32;
using namespace vrel::win32::testing;

class StartUpTest : public ProgramTest {
  protected:
    // The fixture shows the window normally; these tests start from a fresh, hidden one.
    void SetUp() override { makeProgram(); }
};

TEST_F(StartUpTest, CreatesEveryWindowHiddenAndInOrder) {
    EXPECT_FALSE(IsWindowVisible(program_->vrel.handle()));
    EXPECT_FALSE(IsWindowVisible(program_->form5.handle()));
    EXPECT_FALSE(IsWindowVisible(program_->form6.handle()));
    EXPECT_EQ(GetWindow(program_->form5.handle(), GW_OWNER), program_->vrel.handle());
    EXPECT_EQ(GetWindow(program_->form6.handle(), GW_OWNER), program_->vrel.handle());
}

TEST_F(StartUpTest, MaximisedWhenStartedMaximised) {
    program_->vrel.showAsStarted(SW_SHOWMAXIMIZED);
    processPending();
    EXPECT_TRUE(IsZoomed(program_->vrel.handle()));
    EXPECT_TRUE(IsWindowVisible(program_->vrel.handle()));
}

TEST_F(StartUpTest, MinimisedWithoutActivationWhenStartedSo) {
    HWND before = GetForegroundWindow();
    program_->vrel.showAsStarted(SW_SHOWMINNOACTIVE);
    processPending();
    EXPECT_TRUE(IsIconic(program_->vrel.handle()));
    EXPECT_NE(GetActiveWindow(), program_->vrel.handle());
    EXPECT_EQ(GetForegroundWindow(), before);
}

class OtherShowCommandTest : public StartUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(OtherShowCommandTest, ShowsTheWindowNormallyWithTheFocusInIntelligence) {
    program_->vrel.showAsStarted(GetParam());
    processPending();
    HWND window = program_->vrel.handle();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(GetFocus(), program_->vrel.control("Edit1"));
    const auto selection =
        static_cast<DWORD>(SendMessageW(program_->vrel.control("Edit1"), EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 2);
}

INSTANTIATE_TEST_SUITE_P(StartUp, OtherShowCommandTest,
                         ::testing::Values(SW_HIDE, SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOW,
                                           SW_MINIMIZE, SW_RESTORE, SW_SHOWDEFAULT, 99));

// The manifest takes effect: the common controls that the program loads are those of version 6,
// from the side-by-side assembly it asks for, not the system folder's older ones.
TEST(Manifest, BringsTheCommonControlsSix) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), path, MAX_PATH);
    std::wstring loaded(path);
    for (wchar_t& character : loaded) character = static_cast<wchar_t>(towlower(character));
    EXPECT_NE(loaded.find(L"common-controls"), std::wstring::npos) << toUtf8(loaded);
    EXPECT_NE(loaded.find(L"_6.0."), std::wstring::npos) << toUtf8(loaded);
}

TEST(ApplicationTitle, ComesFromTheExecutablesName) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    EXPECT_EQ(applicationTitle(), toWide(vrel::forms::titleFromExecutable(toUtf8(path))));
    EXPECT_EQ(applicationTitle(), L"win32_tests");  // the first character as it is
}

namespace {

struct ProcessWindows {
    DWORD process;
    const wchar_t* className;
    bool visible;
    HWND found = nullptr;
};

BOOL CALLBACK processWindow(HWND window, LPARAM data) {
    auto& wanted = *reinterpret_cast<ProcessWindows*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (owner != wanted.process || std::wstring(name) != wanted.className ||
        (IsWindowVisible(window) != FALSE) != wanted.visible)
        return TRUE;
    wanted.found = window;
    return FALSE;
}

// The top-level window of the given class that the given process shows (or hides).
HWND windowOfProcess(DWORD process, const wchar_t* className, bool visible = true) {
    ProcessWindows search{process, className, visible};
    EnumWindows(processWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct ButtonSearch {
    HWND window;
    HWND found;
};

BOOL CALLBACK legendCandidate(HWND child, LPARAM data) {
    auto& wanted = *reinterpret_cast<ButtonSearch*>(data);
    if (IsWindowVisible(child) && textOf(child) == L"Aide" &&
        GetParent(GetParent(child)) == wanted.window) {
        wanted.found = child;
        return FALSE;
    }
    return TRUE;
}

// The visible "Aide" button placed on the window itself (not inside a group): Button14.
HWND colourLegendButton(HWND window) {
    ButtonSearch search{window, nullptr};
    EnumChildWindows(window, legendCandidate, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A copy of the program, started: ended if it still runs and removed, however the test ends.
class StartedCopy {
  public:
    explicit StartedCopy(std::wstring path) : path_(std::move(path)) {}
    StartedCopy(const StartedCopy&) = delete;
    StartedCopy& operator=(const StartedCopy&) = delete;
    ~StartedCopy() {
        if (process.hProcess != nullptr) {
            if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, patienceMs());  // its file is free once it ends
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
        DeleteFileW(path_.c_str());
    }
    const std::wstring& path() const { return path_; }

    PROCESS_INFORMATION process{};

  private:
    std::wstring path_;
};

}  // namespace

// The program itself, started as the system starts a program: copied under another name, which
// its boxes then carry as their title, started maximised, with About and Help made (hidden) by
// the time it waits for input, closed by its close box, exiting with code 0.
TEST(Program, StartsAsAskedTitledAfterItsFileAndExitsWithZero) {
    const char* program = std::getenv("VREL_PROGRAM");
    if (program == nullptr)
        GTEST_SKIP() << "VREL_PROGRAM names Thaumix.exe (tools/cross sets it)";
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    StartedCopy copy(std::wstring(folder) + L"SPELLS.EXE");
    ASSERT_TRUE(CopyFileW(toWide(program).c_str(), copy.path().c_str(), FALSE)) << program;

    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESHOWWINDOW;
    start.wShowWindow = SW_SHOWMAXIMIZED;
    PROCESS_INFORMATION& started = copy.process;
    std::wstring commandLine = L"\"" + copy.path() + L"\"";
    ASSERT_TRUE(CreateProcessW(copy.path().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &start, &started));
    WaitForInputIdle(started.hProcess, patienceMs());
    HWND window = nullptr;
    EXPECT_TRUE(processUntil([&] {
        window = windowOfProcess(started.dwProcessId, L"TVrel");
        return window != nullptr;
    }));
    if (window != nullptr) {
        EXPECT_TRUE(IsZoomed(window));
        EXPECT_EQ(textOf(window), L"Vrel Thaumix");
        // About and Help are made once the main window is shown, hidden and owned by it. They
        // may come a little after it shows (wine's WaitForInputIdle does not wait for them), so
        // they are waited for.
        for (const wchar_t* className : {L"TForm5", L"TForm6"}) {
            HWND made = nullptr;
            EXPECT_TRUE(processUntil([&] {
                made = windowOfProcess(started.dwProcessId, className, false);
                return made != nullptr;
            })) << toUtf8(className);
            EXPECT_EQ(GetWindow(made, GW_OWNER), window) << toUtf8(className);
        }
        // A screen reader runs in a process of its own: the field with the focus is named for it
        // across the processes.
        GUITHREADINFO threadInfo{};
        threadInfo.cbSize = sizeof threadInfo;
        EXPECT_TRUE(processUntil([&] {
            return GetGUIThreadInfo(started.dwThreadId, &threadInfo) &&
                   threadInfo.hwndFocus != nullptr;
        }));
        ASSERT_NE(threadInfo.hwndFocus, nullptr);
        EXPECT_EQ(AccessibleObject(threadInfo.hwndFocus).name(),
                  vrel::expectations::kStatsRows.front().headingText);
        HWND legend = colourLegendButton(window);
        ASSERT_NE(legend, nullptr);
        PostMessageW(legend, BM_CLICK, 0, 0);
        HWND box = nullptr;
        EXPECT_TRUE(processUntil([&] {
            box = windowOfProcess(started.dwProcessId, L"#32770");
            return box != nullptr;
        }));
        if (box != nullptr) {
            EXPECT_EQ(textOf(box), L"Spells");
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(processUntil([&] { return !IsWindow(box); }));
        }
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    EXPECT_EQ(WaitForSingleObject(started.hProcess, patienceMs()), WAIT_OBJECT_0);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(started.hProcess, &code);
    EXPECT_EQ(code, 0u);
}
