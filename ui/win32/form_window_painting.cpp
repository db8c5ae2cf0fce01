#include "ui/win32/form_window.h"

#include "ui/win32/label_text.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

LRESULT FormWindow::colours(HDC dc, const Placed& placed, bool& handled) const {
    const forms::Control& control = *placed.control;
    handled = true;
    if (forms::isEditField(control.kind)) {
        // Read-only fields too keep the window's colour, which the system would make the face's.
        const COLORREF text =
            control.textColour
                ? RGB(control.textColour->red, control.textColour->green, control.textColour->blue)
                : GetSysColor(COLOR_WINDOWTEXT);
        SetTextColor(dc, text);
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    if (control.kind == forms::ControlKind::Group) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    handled = false;
    return 0;
}

// The parchment as the form lays it out: unscaled at 96 dots per inch, scaled with the form
// otherwise, its top-left corner at origin.
void FormWindow::drawParchment(HDC dc, POINT origin) const {
    BITMAP picture{};
    GetObjectW(parchment_.get(), sizeof picture, &picture);
    const OwnedDc source(CreateCompatibleDC(dc));
    if (source == nullptr)
        return;
    const SelectedObject selected(source.get(), parchment_.get());
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, origin.x, origin.y, scale_(picture.bmWidth), scale_(picture.bmHeight),
               source.get(), 0, 0, picture.bmWidth, picture.bmHeight, SRCCOPY);
}

void FormWindow::draw(const DRAWITEMSTRUCT& item) const {
    const Placed* placed = placedOf(item.hwndItem);
    if (placed == nullptr)
        return;
    HDC dc = item.hDC;
    if (placed->control->kind == forms::ControlKind::Tile) {
        drawParchment(dc, {0, 0});  // clipped to the tile by its own device context
        return;
    }
    // A label: what lies under it (the face colour, and the tiles in their order), then its text.
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    for (const Placed& tile : placed_) {
        if (tile.control->kind != forms::ControlKind::Tile ||
            tile.control->parent != placed->control->parent)
            continue;
        RECT under{};
        if (!IntersectRect(&under, &tile.rect, &placed->rect))
            continue;
        OffsetRect(&under, -placed->rect.left, -placed->rect.top);
        const SavedDcState unclipped(dc);
        IntersectClipRect(dc, under.left, under.top, under.right, under.bottom);
        drawParchment(dc, {tile.rect.left - placed->rect.left, tile.rect.top - placed->rect.top});
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    drawLabelText(dc, fonts_.get(placed->control->font), standInFont(*placed->control),
                  windowText(item.hwndItem), item.rcItem,
                  placed->control->dock == forms::Dock::TopCentred);
}

HFONT FormWindow::standInFont(const forms::Control& label) const {
    return fonts_.get({forms::Typeface::Form, label.font.pixelHeight});
}

SIZE FormWindow::labelSize(HWND label, const forms::Control& control,
                           const std::wstring& text) const {
    const WindowDc dc(label);
    return labelTextSize(dc.get(), fonts_.get(control.font), standInFont(control), text);
}

}  // namespace vrel::win32
