/*
 * Turns the forms' fonts into GDI fonts. familyFor picks a family by asking the system, through a
 * font enumeration, whether it has each candidate, and falls back to the message font's face.
 * FormFonts::get looks a font up in its cache and creates it on a miss at the current scale.
 * rescale moves the cache aside, so handles already given out stay valid until the next change of
 * density.
 */
#include "ui/win32/form_fonts.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "forms/present_families.h"
#include "ui/win32/wide_text.h"

namespace vrel::win32 {

namespace {

// Returning 0 stops the enumeration at the first match; setting the flag is all that is needed.
int CALLBACK familyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) noexcept {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool systemHas(const std::wstring& family) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // A name with no room left for its terminator cannot be asked for, so it counts as absent.
    if (family.size() >= LF_FACESIZE)
        return false;
    std::wmemcpy(wanted.lfFaceName, family.c_str(), family.size() + 1);
    bool found = false;
    EnumFontFamiliesExW(WindowDc(nullptr).get(), &wanted, familyFound,
                        reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

std::wstring messageFontFamily() {
    const std::optional<NONCLIENTMETRICSW> metrics = nonClientMetrics();
    return metrics ? metrics->lfMessageFont.lfFaceName : L"MS Shell Dlg";
}

}  // namespace

std::optional<NONCLIENTMETRICSW> nonClientMetrics() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return std::nullopt;
    return metrics;
}

OwnedFont createMessageFont(Scale scale) {
    std::optional<NONCLIENTMETRICSW> metrics = nonClientMetrics();
    if (!metrics)
        return {};
    // The system gives it at its own density.
    metrics->lfMessageFont.lfHeight =
        MulDiv(metrics->lfMessageFont.lfHeight, scale.dpi, screenScale().dpi);
    // The height was rescaled from the system's density to scale's: -12 at 96 becomes -18 at 144.
    return OwnedFont(CreateFontIndirectW(&metrics->lfMessageFont));
}

std::wstring familyFor(const forms::Font& font) {
    // Static, so the probe for each typeface runs once for the whole program.
    static forms::PresentFamilies families(
        [](std::string_view family) { return systemHas(toWide(family)); });
    const std::string_view family = families.familyOf(font);
    return family.empty() ? messageFontFamily() : toWide(family);
}

void FormFonts::rescale(Scale scale) {
    if (scale.dpi == scale_.dpi)
        return;
    // This drops the fonts from two changes ago, which no control holds any longer.
    retired_ = std::move(fonts_);
    fonts_.clear();
    scale_ = scale;
}

HFONT FormFonts::get(const forms::Font& font) {
    for (const auto& [made, handle] : fonts_) {
        if (made == font)
            return handle.get();
    }
    LOGFONTW wanted{};
    wanted.lfHeight = -scale_(font.pixelHeight);  // negative: the character height
    wanted.lfWeight = FW_NORMAL;
    // The parchment's labels ask for the ANSI character set, as their font was made for it.
    wanted.lfCharSet = font.typeface == forms::Typeface::Parchment ? ANSI_CHARSET : DEFAULT_CHARSET;
    wanted.lfOutPrecision = OUT_DEFAULT_PRECIS;
    wanted.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    wanted.lfQuality = DEFAULT_QUALITY;
    wanted.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring family = familyFor(font);
    // The name is cut to fit; the zeroed struct supplies its terminator.
    std::wmemcpy(wanted.lfFaceName, family.c_str(),
                 std::min<std::size_t>(family.size(), LF_FACESIZE - 1));
    OwnedFont handle(CreateFontIndirectW(&wanted));
    if (handle == nullptr)  // a stock object, which DeleteObject leaves alone
        handle.reset(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    // The handle survives the vector growing, since moving an OwnedFont keeps the same HFONT.
    return fonts_.emplace_back(font, std::move(handle)).second.get();
}

}  // namespace vrel::win32
