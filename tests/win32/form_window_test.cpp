// What no window of the program may do under wine, whatever fails: let an exception out of a
// window procedure, report a failure that the user did not cause by a click or a command, or
// keep a system object after its window has gone.

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win32/program_fixture.h"
#include "ui/win32/form_window.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

namespace {

// A window of a small form of its own, whose handlers do what the test gives them.
class TestWindow final : public FormWindow {
  public:
    TestWindow(const forms::Form& form, forms::FailureCarrier& carrier)
        : FormWindow(form, carrier, nullptr, nullptr) {}

    std::function<void()> onClick = [] {};
    std::function<void()> onCommand = [] {};
    std::function<void()> onClose = [] {};

  protected:
    void clicked(const forms::Control&) override { onClick(); }
    void command(UINT) override { onCommand(); }
    void closeRequested() override { onClose(); }
};

forms::Control testControl(std::string_view name, forms::ControlKind kind, std::string_view parent,
                           forms::Rect rect, std::string_view text) {
    forms::Control control;
    control.name = name;
    control.kind = kind;
    control.parent = parent;
    control.rect = rect;
    control.text = text;
    return control;
}

// A label on the surface, another in a group box (each container with a window procedure of
// its own), and a button.
forms::Form testForm() {
    using forms::ControlKind;
    forms::Form form;
    form.name = "Test";
    form.className = "VrelTestForm";
    form.caption = "Test";
    form.outer = {100, 100, 300, 200};
    form.controls = {
        testControl("Group1", ControlKind::Group, "", {10, 60, 200, 80}, "Group"),
        testControl("Label1", ControlKind::Label, "", {10, 10, 0, 0}, "On the surface"),
        testControl("Label2", ControlKind::Label, "Group1", {10, 20, 0, 0}, "In the group"),
        testControl("Button1", ControlKind::Button, "", {10, 30, 75, 23}, "Button"),
    };
    form.controls.back().tabIndex = 0;
    return form;
}

// A typeface that no font has: looking its family up throws.
constexpr auto kNoTypeface = static_cast<forms::Typeface>(forms::kTypefaceCount);

const auto throwFailure = [] { throw std::runtime_error("failed"); };
const std::string kFailureText =
    forms::reportOf(std::make_exception_ptr(std::runtime_error("failed"))).text;

// The GDI objects that this process holds. Wine answers 0 to GetGuiResources, but takes a
// handle's low word alone for the index of a live object, so its table is counted that way.
int gdiObjectCount() {
    const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted != 0)
        return static_cast<int>(counted);
    int live = 0;
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0)
            ++live;
    }
    return live;
}

}  // namespace

class FormWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<TestWindow>(form_, carrier_);
        ShowWindow(window_->handle(), SW_SHOWNORMAL);
        UpdateWindow(window_->handle());
        processPending();
    }
    void TearDown() override {
        window_.reset();
        processPending();
    }
    // The form's control named name, which the test may change under the window.
    forms::Control& formControl(std::string_view name) {
        for (forms::Control& control : form_.controls) {
            if (control.name == name)
                return control;
        }
        throw std::out_of_range("no control named " + std::string(name));
    }
    // Paints the label named name again, at once, and whether it was left needing paint.
    bool paintLeavesUnpainted(std::string_view name) const {
        HWND label = window_->control(name);
        RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return GetUpdateRect(label, nullptr, FALSE) != FALSE;
    }

    forms::Form form_ = testForm();
    std::vector<std::string> reports_;
    forms::FailureCarrier carrier_{
        [this](const forms::FailureReport& failure) { reports_.push_back(failure.text); }};
    std::unique_ptr<TestWindow> window_;
};

// A click's or a command's failure is the user's to know of, reported once; the window goes on.
TEST_F(FormWindowTest, ClicksAndCommandsReportTheirFailures) {
    window_->onClick = throwFailure;
    window_->onCommand = throwFailure;
    SendMessageW(window_->control("Button1"), BM_CLICK, 0, 0);
    EXPECT_EQ(reports_, std::vector<std::string>{kFailureText});
    SendMessageW(window_->handle(), WM_COMMAND, 100, 0);
    EXPECT_EQ(reports_, (std::vector<std::string>{kFailureText, kFailureText}));
    EXPECT_TRUE(IsWindowVisible(window_->handle()));
}

// A label that cannot be drawn, on the surface or in a group box (each its own window
// procedure), opens no box in the middle of painting: its painting ends, the window is not left
// needing paint over and over, and it paints again once it can.
TEST_F(FormWindowTest, AFailureWhilePaintingIsNotReportedAndPaintingGoesOn) {
    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        forms::Control& label = formControl(name);
        const forms::Font drawable = label.font;
        label.font.typeface = kNoTypeface;
        EXPECT_FALSE(paintLeavesUnpainted(name));
        EXPECT_EQ(reports_, std::vector<std::string>{});
        label.font = drawable;
        EXPECT_FALSE(paintLeavesUnpainted(name));
    }
    // The window still answers its clicks.
    SendMessageW(window_->control("Button1"), BM_CLICK, 0, 0);
    window_->onClick = throwFailure;
    SendMessageW(window_->control("Button1"), BM_CLICK, 0, 0);
    EXPECT_EQ(reports_, std::vector<std::string>{kFailureText});
}

// Closing is not a click: its failure is not reported, and the default processing answers the
// message, which destroys the window.
TEST_F(FormWindowTest, AFailureOfAnotherMessageIsLeftToTheDefaultProcessing) {
    window_->onClose = throwFailure;
    SendMessageW(window_->handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(reports_, std::vector<std::string>{});
    EXPECT_EQ(window_->handle(), nullptr);
}

// Each window class is registered once, and every font, bitmap and icon of a program goes with
// it: programs made one after another leave the same GDI objects behind.
TEST(ProgramObjects, RemakingTheProgramLeavesNoGdiObjectBehind) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    const auto runProgramOnce = [] {
        Program program;
        program.vrel.showAsStarted(SW_SHOWNORMAL);
        processPending();
    };
    runProgramOnce();  // what a process makes once and keeps, made
    processPending();
    const int settled = gdiObjectCount();
    for (int round = 1; round <= 3; ++round) {
        runProgramOnce();
        processPending();
        EXPECT_EQ(gdiObjectCount(), settled) << "after program " << round + 1;
    }
}
