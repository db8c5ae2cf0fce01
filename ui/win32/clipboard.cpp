#include "ui/win32/clipboard.h"

#include <cstring>

#include "ui/win32/owned_handle.h"

namespace vrel::win32 {

namespace {

// Memory of the system's heap; the clipboard takes it over once it holds it.
using OwnedGlobal = Owned<HGLOBAL, GlobalFree>;

// The clipboard opened for this thread, closed again as it goes.
class OpenedClipboard {
  public:
    explicit OpenedClipboard(HWND owner) : opened_(OpenClipboard(owner) != FALSE) {}
    ~OpenedClipboard() {
        if (opened_)
            CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    bool opened() const { return opened_; }

  private:
    bool opened_;
};

}  // namespace

void setClipboardText(HWND owner, const std::wstring& text) {
    const OpenedClipboard clipboard(owner);
    if (!clipboard.opened())
        return;
    EmptyClipboard();
    if (text.empty())
        return;
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    OwnedGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    void* data = memory != nullptr ? GlobalLock(memory.get()) : nullptr;
    if (data == nullptr)
        return;
    std::memcpy(data, text.c_str(), bytes);
    GlobalUnlock(memory.get());
    if (SetClipboardData(CF_UNICODETEXT, memory.get()) != nullptr)
        memory.release();  // the clipboard's now
}

}  // namespace vrel::win32
