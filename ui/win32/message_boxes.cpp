#include "ui/win32/message_boxes.h"

#include <vector>

#include "forms/application_title.h"
#include "ui/win32/form_fonts.h"
#include "ui/win32/owned_handle.h"
#include "ui/win32/program_box.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

// The system's box wraps its text at a width of its own, whatever the screen's size, and grows
// with it to any height, and to any width for a word wider than that, so a long failure makes it
// larger than the screen. A text is left to it when, wrapped narrower than it wraps and with more
// room than its caption, icon, margins and button take, it still fits the work area.
constexpr int kNarrowerThanTheSystemWraps = 240;
constexpr int kMoreThanTheSystemBoxAdds = 160;

bool fitsTheSystemBox(HWND owner, const std::wstring& text) {
    const Scale system = screenScale();  // the system's box is drawn at the system's density
    const OwnedFont font = createMessageFont(system);
    RECT needed{0, 0, system(kNarrowerThanTheSystemWraps), 0};
    DrawTextW(MeasuringDc(nullptr, font.get()).get(), text.c_str(), static_cast<int>(text.size()),
              &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    const RECT work = workAreaOf(owner);
    const int room = system(kMoreThanTheSystemBoxAdds);
    return needed.right - needed.left + room <= work.right - work.left &&
           needed.bottom - needed.top + room <= work.bottom - work.top;
}

std::wstring executablePath() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size())
            return {path.data(), length};
        path.resize(path.size() * 2);  // cut short: a longer path than MAX_PATH
    }
}

}  // namespace

const std::wstring& applicationTitle() {
    static const std::wstring title = toWide(forms::titleFromExecutable(toUtf8(executablePath())));
    return title;
}

int showPlainMessage(HWND owner, Scale scale, std::string_view text) {
    const std::wstring shown = toWide(text);
    return showProgramBox(owner, scale, {applicationTitle(), shown, shown, BoxIcon::None});
}

void showErrorMessage(HWND owner, Scale scale, const forms::FailureReport& failure) {
    const std::wstring shown = toWide(forms::shownText(failure));
    if (!IsWindow(owner))
        owner = nullptr;  // the box is then modal to the thread
    if (fitsTheSystemBox(owner, shown)) {
        MessageBoxW(owner, shown.c_str(), applicationTitle().c_str(),
                    MB_OK | MB_ICONERROR | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
        return;
    }
    MessageBeep(MB_ICONERROR);  // as the system's error box sounds
    showProgramBox(owner, scale, {applicationTitle(), shown, toWide(failure.text), BoxIcon::Error});
}

}  // namespace vrel::win32
