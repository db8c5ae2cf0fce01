#include "ui/win32/message_boxes.h"

#include <vector>

#include "forms/application_title.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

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

void show(HWND owner, std::string_view text, UINT icon) {
    // The box owns no window of ours if its owner has gone: it is then modal to the thread.
    const UINT modality = IsWindow(owner) ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(IsWindow(owner) ? owner : nullptr, toWide(text).c_str(), applicationTitle().c_str(),
                MB_OK | icon | modality);
}

}  // namespace

const std::wstring& applicationTitle() {
    static const std::wstring title = toWide(forms::titleFromExecutable(toUtf8(executablePath())));
    return title;
}

void showPlainMessage(HWND owner, std::string_view text) {
    show(owner, text, 0);
}

void showErrorMessage(HWND owner, const forms::FailureReport& failure) {
    show(owner, forms::shownText(failure), MB_ICONERROR);
}

}  // namespace vrel::win32
