// What assistive technology reads of the main window through oleacc, as a screen reader asks:
// every field's name and description, read-only fields read-only, values still the system's.

#include <set>

#include "tests/expectations/accessible_fields.h"
#include "tests/win32/accessible_object.h"
#include "tests/win32/main_window_fixture.h"

using namespace vrel;
using namespace vrel::win32;
using namespace vrel::win32::testing;

TEST_F(MainWindowTest, ScreenReadersHearEveryFieldsNameAndDescription) {
    std::set<HWND> named;
    for (const expectations::AccessibleField& field : expectations::kAccessibleFields) {
        const AccessibleObject object(control(field.field));
        EXPECT_EQ(object.name(), field.name) << field.field;
        EXPECT_EQ(object.description(), field.description) << field.field;
        named.insert(control(field.field));
    }
    // No field of the window is left for a screen reader to call "edit".
    EXPECT_EQ(named, editControlsOf(mainWindow()));
}

TEST_F(MainWindowTest, ScreenReadersTellTheButtonsApartByWhatTheyShow) {
    for (const expectations::AccessibleButton& button : expectations::kAccessibleButtons) {
        const AccessibleObject object(control(button.button));
        EXPECT_EQ(object.name(), button.name) << button.button;
        // The rest is the system's: the button's own window, showing its own caption.
        EXPECT_EQ(object.window(), control(button.button)) << button.button;
        EXPECT_EQ(text(button.button), button.text) << button.button;
    }
}

TEST_F(MainWindowTest, ScreenReadersHearTheMenuBarsName) {
    // Windows makes an object for a menu bar, which the window names; wine makes none, and
    // then there is nothing to name.
    IAccessible* system = nullptr;
    const HRESULT made = CreateStdAccessibleObject(mainWindow(), OBJID_MENU, __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&system));
    if (FAILED(made) || system == nullptr)
        GTEST_SKIP() << "the system makes no object for a menu bar, error " << std::hex << made;
    system->Release();
    const AccessibleObject bar(mainWindow(), OBJID_MENU);
    EXPECT_EQ(bar.name(), expectations::kMenuBarName);
    EXPECT_EQ(bar.role(), ROLE_SYSTEM_MENUBAR);
}

TEST_F(MainWindowTest, ReadOnlyFieldsAreReadOnlyForScreenReaders) {
    clickDegat();
    for (HWND field : editControlsOf(mainWindow())) {
        const std::string name(program_->vrel.controlOf(field)->name);
        const bool readOnly = (GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) != 0;
        const AccessibleObject object(field);
        const LONG state = object.state();
        EXPECT_NE(state, -1) << name;
        EXPECT_EQ((state & STATE_SYSTEM_READONLY) != 0, readOnly) << name;
        // The rest is the system's own: a text field, whose value is its text, in its window.
        EXPECT_EQ(object.role(), ROLE_SYSTEM_TEXT) << name;
        EXPECT_EQ(object.value(), text(name)) << name;
        EXPECT_EQ(object.window(), field) << name;
    }
    const expectations::SpellRow& fireDart = expectations::kSpellRows.front();
    EXPECT_EQ(AccessibleObject(control(fireDart.minimumField)).value(), fireDart.defaultMinimum);
}
