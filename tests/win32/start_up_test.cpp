// Start-up: the window shown as the program was started, the title from the executable, and a
// start-up that fails told of in a box.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A copy of the program in the temporary folder under the given file name, started: ended if it
// still runs and removed, however the test ends.
class StartedCopy {
  public:
    explicit StartedCopy(const wchar_t* fileName) : path_(temporaryFolder() + fileName) {}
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

    // Copies the program that VREL_PROGRAM names; false when that fails.
    bool copy(const char* program) const {
        return CopyFileW(toWide(program).c_str(), path_.c_str(), FALSE) != FALSE;
    }

    // Starts the copy as the system starts a program asked to show as showCommand; false when it
    // cannot be started.
    bool start(WORD showCommand) {
        STARTUPINFOW startUp{};
        startUp.cb = sizeof startUp;
        startUp.dwFlags = STARTF_USESHOWWINDOW;
        startUp.wShowWindow = showCommand;
        std::wstring commandLine = L"\"" + path_ + L"\"";
        return CreateProcessW(path_.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                              nullptr, nullptr, &startUp, &process) != FALSE;
    }

    // The exit code once the copy has ended, within the patience; none if it still runs.
    std::optional<DWORD> exitCode() const {
        if (WaitForSingleObject(process.hProcess, patienceMs()) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }

    // For a failure's message: the exit code, or that the copy still runs after the patience.
    std::string howItEnded() const {
        const std::optional<DWORD> code = exitCode();
        return code ? "the program ended with code " + std::to_string(*code)
                    : "the program still runs";
    }

    PROCESS_INFORMATION process{};

  private:
    static std::wstring temporaryFolder() {
        wchar_t folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        return folder;
    }

    std::wstring path_;
};

BOOL CALLBACK languageFound(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
    reinterpret_cast<std::vector<WORD>*>(found)->push_back(language);
    return TRUE;
}

// The languages in which the program file at path holds the resource of that type and name.
std::vector<WORD> resourceLanguages(const std::wstring& path, LPCWSTR type, LPCWSTR name) {
    std::vector<WORD> languages;
    HMODULE file = LoadLibraryExW(path.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (file == nullptr)
        return languages;
    EnumResourceLanguagesW(file, type, name, languageFound, reinterpret_cast<LONG_PTR>(&languages));
    FreeLibrary(file);
    return languages;
}

// Renames the resource named name in the program file at path (its last character made "_"), as
// though the program had been built without it; false unless the name is found once in the
// file's resource section. Not by UpdateResource: wine's writes back a file that is no longer
// an executable.
bool hideResource(const std::wstring& path, std::wstring_view name) {
    std::vector<char> file;
    {
        std::ifstream in(std::filesystem::path(path), std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    IMAGE_DOS_HEADER dos{};
    if (file.size() < sizeof dos)
        return false;
    std::memcpy(&dos, file.data(), sizeof dos);
    const auto headers = static_cast<std::size_t>(dos.e_lfanew);
    IMAGE_FILE_HEADER header{};
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || file.size() < headers + 4 + sizeof header)
        return false;
    std::memcpy(&header, file.data() + headers + 4, sizeof header);
    const std::size_t sections = headers + 4 + sizeof header + header.SizeOfOptionalHeader;
    // A name in a resource directory: its length in UTF-16 units, then the units.
    std::wstring entry(1, static_cast<wchar_t>(name.size()));
    entry += name;
    const auto* entryBytes = reinterpret_cast<const char*>(entry.data());
    const std::size_t entrySize = entry.size() * sizeof(wchar_t);
    for (std::size_t index = 0; index < header.NumberOfSections; ++index) {
        IMAGE_SECTION_HEADER section{};
        if (file.size() < sections + (index + 1) * sizeof section)
            return false;
        std::memcpy(&section, file.data() + sections + index * sizeof section, sizeof section);
        if (std::memcmp(section.Name, ".rsrc", 6) != 0)
            continue;
        if (file.size() < std::size_t{section.PointerToRawData} + section.SizeOfRawData)
            return false;
        char* const begin = file.data() + section.PointerToRawData;
        char* const end = begin + section.SizeOfRawData;
        char* const found = std::search(begin, end, entryBytes, entryBytes + entrySize);
        if (found == end || std::search(found + 1, end, entryBytes, entryBytes + entrySize) != end)
            return false;
        const wchar_t hidden = L'_';
        std::memcpy(found + entrySize - sizeof hidden, &hidden, sizeof hidden);
        std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        return out.good();
    }
    return false;
}

// The program itself, which VREL_PROGRAM names.
class StartedProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = std::getenv("VREL_PROGRAM");
        if (program_ == nullptr)
            GTEST_SKIP() << "VREL_PROGRAM names Thaumix.exe (tools/cross sets it)";
    }

    const char* program_ = nullptr;
};

}  // namespace

// The program itself, started as the system starts a program: copied under another name, which
// its boxes then carry as their title, started maximised, with About and Help made (hidden) by
// the time it waits for input, closed by its close box, exiting with code 0.
TEST_F(StartedProgram, StartsAsAskedTitledAfterItsFileAndExitsWithZero) {
    StartedCopy copy(L"SPELLS.EXE");
    ASSERT_TRUE(copy.copy(program_)) << program_;
    ASSERT_TRUE(copy.start(SW_SHOWMAXIMIZED));
    const PROCESS_INFORMATION& started = copy.process;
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
    EXPECT_EQ(copy.exitCode(), 0u);
}

// A program whose start-up fails (here a copy without the parchment that About and Help tile,
// made once the main window shows) says why in its error box, titled after its file, with no
// window of its own left behind it; the box waits for the user, and the program then exits with
// a code that is not 0.
TEST_F(StartedProgram, WhoseStartUpFailsSaysWhyInABoxAndExitsWithAnErrorCode) {
    StartedCopy copy(L"BROKEN.EXE");
    ASSERT_TRUE(copy.copy(program_)) << program_;
    ASSERT_TRUE(hideResource(copy.path(), L"PARCHMENT"));
    ASSERT_TRUE(resourceLanguages(copy.path(), RT_BITMAP, L"PARCHMENT").empty());
    ASSERT_TRUE(copy.start(SW_SHOWNORMAL));
    const DWORD process = copy.process.dwProcessId;

    HWND box = nullptr;
    ASSERT_TRUE(processUntil([&] {
        box = windowOfProcess(process, L"#32770");
        return box != nullptr;
    })) << "no box came; "
        << copy.howItEnded();
    const MessageBoxContent shown = readMessageBox(box);
    EXPECT_EQ(shown.caption, L"Broken");
    EXPECT_EQ(shown.text, L"the parchment picture is missing from the program.");
    EXPECT_TRUE(shown.hasIcon);  // another process's: which icon it is cannot be compared here
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    for (const wchar_t* className : {L"TVrel", L"TForm5", L"TForm6"}) {
        EXPECT_EQ(windowOfProcess(process, className, true), nullptr) << toUtf8(className);
        EXPECT_EQ(windowOfProcess(process, className, false), nullptr) << toUtf8(className);
    }
    EXPECT_EQ(WaitForSingleObject(copy.process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the program ended with its box open";

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(copy.exitCode(), static_cast<DWORD>(kStartUpFailedExitCode));
}
