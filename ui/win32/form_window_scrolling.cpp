#include "ui/win32/form_window.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

// What one click on a scroll bar's arrow scrolls, at 96 dots per inch.
constexpr int kScrollLine = 8;
// The wheel's lines per notch when the system cannot tell, and the most that one notch scrolls.
constexpr UINT kDefaultWheelLines = 3;
constexpr int kMostWheelLines = 100;

// Holds a flag up for as long as it lives.
class FlagRaised {
  public:
    explicit FlagRaised(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagRaised() { flag_ = false; }
    FlagRaised(const FlagRaised&) = delete;
    FlagRaised& operator=(const FlagRaised&) = delete;

  private:
    bool& flag_;
};

}  // namespace

SIZE FormWindow::extent() const {
    SIZE size{0, 0};
    for (const Placed& placed : placed_) {
        if (!placed.control->parent.empty() || placed.control->dock != forms::Dock::None)
            continue;
        size.cx = std::max(size.cx, placed.rect.right);
        size.cy = std::max(size.cy, placed.rect.bottom);
    }
    return size;
}

void FormWindow::layout() {
    if (layingOut_ || surface_ == nullptr)
        return;
    {
        // Setting the bars resizes the client area, whose WM_SIZE comes back here: that one is
        // left out, whatever ends this scope.
        const FlagRaised layingOut(layingOut_);
        setScrollRanges();
    }
    placeSurface();
}

void FormWindow::setScrollRanges() {
    // The room without the bars decides: a bar shows when the controls need more than that in
    // its direction, or when the other bar, shown, leaves them too little.
    RECT client{};
    GetClientRect(handle(), &client);
    const LONG_PTR style = GetWindowLongPtrW(handle(), GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int fullWidth = client.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int fullHeight = client.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    const SIZE needed = extent();
    bool horizontal = needed.cx > fullWidth;
    const bool vertical = needed.cy > fullHeight - (horizontal ? barHeight : 0);
    horizontal = needed.cx > fullWidth - (vertical ? barWidth : 0);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = needed.cx - 1;
    info.nPage = static_cast<UINT>(std::max(0, fullWidth - (vertical ? barWidth : 0)));
    SetScrollInfo(handle(), SB_HORZ, &info, TRUE);
    info.nMax = needed.cy - 1;
    info.nPage = static_cast<UINT>(std::max(0, fullHeight - (horizontal ? barHeight : 0)));
    SetScrollInfo(handle(), SB_VERT, &info, TRUE);
}

void FormWindow::placeSurface() {
    RECT client{};
    GetClientRect(handle(), &client);
    const SIZE needed = extent();
    const int surfaceWidth = std::max<int>(client.right, needed.cx);
    const int surfaceHeight = std::max<int>(client.bottom, needed.cy);
    const POINT wanted{-GetScrollPos(handle(), SB_HORZ), -GetScrollPos(handle(), SB_VERT)};
    RECT now{};
    GetWindowRect(surface_, &now);
    MapWindowPoints(nullptr, handle(), reinterpret_cast<POINT*>(&now), 2);
    // Moved only when it lies elsewhere: each move of a window so full costs a round of messages.
    if (now.left != wanted.x || now.top != wanted.y ||
        now.right - now.left != surfaceWidth || now.bottom - now.top != surfaceHeight)
        SetWindowPos(surface_, nullptr, wanted.x, wanted.y, surfaceWidth, surfaceHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    for (Placed& placed : placed_) {
        if (placed.control->dock != forms::Dock::TopCentred)
            continue;
        const int textHeight =
            labelSize(placed.handle, *placed.control, windowText(placed.handle)).cy;
        placed.rect = {0, 0, surfaceWidth, textHeight};
        SetWindowPos(placed.handle, nullptr, 0, 0, surfaceWidth, textHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(placed.handle, nullptr, FALSE);
    }
}

void FormWindow::scroll(int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle(), bar, &info);
    int position = info.nPos;
    const int page = static_cast<int>(std::min<UINT>(info.nPage, INT_MAX));
    switch (request) {
        case SB_LINEUP:
            position -= scale_(kScrollLine);
            break;
        case SB_LINEDOWN:
            position += scale_(kScrollLine);
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            position = info.nMax;
            break;
        default:
            return;
    }
    scrollTo(bar, position);
}

void FormWindow::scrollTo(int bar, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(handle(), bar, &info, TRUE);  // kept within the range by the system
    placeSurface();
}

// Each notch scrolls the lines that the user set for the wheel, or a page; a fraction of a notch
// scrolls what it amounts to, and the rest waits for the next turn the same way.
void FormWindow::wheelTurned(int delta) {
    UINT setting = kDefaultWheelLines;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &setting, 0);
    const bool byPage = setting == WHEEL_PAGESCROLL;
    const int perNotch = byPage ? 1 : static_cast<int>(std::min<UINT>(setting, kMostWheelLines));
    if (perNotch == 0 || (wheelRemainder_ > 0) != (delta > 0))
        wheelRemainder_ = 0;  // none wanted, or turned back: the rest belonged to the other way
    if (perNotch == 0)
        return;
    // In WHEEL_DELTA-ths of a line (of a page), so that every setting adds up exactly.
    wheelRemainder_ += delta * perNotch;
    const int steps = wheelRemainder_ / WHEEL_DELTA;
    wheelRemainder_ %= WHEEL_DELTA;
    if (steps == 0)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_PAGE;
    GetScrollInfo(handle(), SB_VERT, &info);
    const long long step = byPage ? static_cast<long long>(info.nPage) : scale_(kScrollLine);
    // A turn away from the user scrolls up; positions lie from 0 up.
    const long long position = info.nPos - steps * step;
    scrollTo(SB_VERT, static_cast<int>(std::clamp<long long>(position, 0, INT_MAX)));
}

// A field that takes the focus while the window is scrolled away from it comes into view: the
// least scrolling that shows it whole, or its top-left corner where it is larger than the view.
void FormWindow::scrollIntoView(HWND control) {
    RECT shown{};
    GetWindowRect(control, &shown);
    MapWindowPoints(nullptr, handle(), reinterpret_cast<POINT*>(&shown), 2);
    RECT client{};
    GetClientRect(handle(), &client);
    const auto shift = [](LONG first, LONG last, LONG size) -> int {
        if (first < 0)
            return first;
        if (last > size)
            return std::min(last - size, first);
        return 0;
    };
    const int across = shift(shown.left, shown.right, client.right);
    const int down = shift(shown.top, shown.bottom, client.bottom);
    if (across == 0 && down == 0)
        return;
    for (const auto& [bar, by] : {std::pair{SB_HORZ, across}, std::pair{SB_VERT, down}}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = GetScrollPos(handle(), bar) + by;
        SetScrollInfo(handle(), bar, &info, TRUE);  // kept within the range by the system
    }
    placeSurface();
}

}  // namespace vrel::win32
