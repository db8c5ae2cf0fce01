#include "ui/win32/clipboard.h"

#include <cstring>

namespace vrel::win32 {

void setClipboardText(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    if (!text.empty()) {
        const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        void* data = memory != nullptr ? GlobalLock(memory) : nullptr;
        if (data != nullptr) {
            std::memcpy(data, text.c_str(), bytes);
            GlobalUnlock(memory);
            if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr)
                memory = nullptr;  // the clipboard's now
        }
        if (memory != nullptr)
            GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace vrel::win32
