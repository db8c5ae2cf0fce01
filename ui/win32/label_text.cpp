/*
 * Splits a label's text into runs of characters its font has and characters it lacks, measures
 * each run in its own font, and draws the runs one after another on a shared baseline. textRuns
 * asks the font for glyph indices once. measure reuses those runs, so the size that labelTextSize
 * reports and the advances that drawLabelText uses come from the same widths.
 */
#include "ui/win32/label_text.h"

#include "ui/win32/owned_handle.h"

namespace vrel::win32 {

namespace {

// The index that GetGlyphIndicesW gives a character the font lacks, when called with
// GGI_MARK_NONEXISTING_GLYPHS.
constexpr WORD kMissingGlyph = 0xFFFF;

int length(std::size_t count) {
    return static_cast<int>(count);
}

struct Measured {
    std::vector<TextRun> runs;
    std::vector<int> widths;
    SIZE size;
    int ascent;
};

Measured measure(HDC dc, HFONT font, HFONT standIn, std::wstring_view text) {
    Measured measured{textRuns(dc, font, text), {}, {0, 0}, 0};
    const SavedDcState unselected(dc);
    SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    measured.size.cy = metrics.tmHeight;
    measured.ascent = metrics.tmAscent;
    for (const TextRun& run : measured.runs) {
        SelectObject(dc, run.standIn ? standIn : font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data() + run.offset, length(run.length), &size);
        measured.widths.push_back(size.cx);
        measured.size.cx += size.cx;
    }
    return measured;
}

}  // namespace

std::vector<TextRun> textRuns(HDC dc, HFONT font, std::wstring_view text) {
    std::vector<TextRun> runs;
    if (text.empty())
        return runs;
    std::vector<WORD> glyphs(text.size());
    DWORD found = GDI_ERROR;
    {
        const SelectedObject selected(dc, font);
        found = GetGlyphIndicesW(dc, text.data(), length(text.size()), glyphs.data(),
                                 GGI_MARK_NONEXISTING_GLYPHS);
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        // If the lookup fails, every character counts as present, so the whole text becomes one
        // run in the label's font.
        const bool missing = found != GDI_ERROR && glyphs[at] == kMissingGlyph;
        // For "aéb" with é missing, this gives {0,1,false}, {1,1,true}, {2,1,false}.
        if (runs.empty() || runs.back().standIn != missing)
            runs.push_back({at, 0, missing});
        ++runs.back().length;
    }
    return runs;
}

SIZE labelTextSize(HDC dc, HFONT font, HFONT standIn, std::wstring_view text) {
    return measure(dc, font, standIn, text).size;
}

void drawLabelText(HDC dc, HFONT font, HFONT standIn, std::wstring_view text, const RECT& area,
                   bool centred) {
    const Measured measured = measure(dc, font, standIn, text);
    int x = area.left;
    // Area 200 wide and text 120 wide gives x = left + 40. Text wider than the area starts left of
    // it and is clipped by ETO_CLIPPED.
    if (centred)
        x += (area.right - area.left - measured.size.cx) / 2;
    const int baseline = area.top + measured.ascent;
    const SavedDcState unaligned(dc);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
    for (std::size_t index = 0; index < measured.runs.size(); ++index) {
        const TextRun& run = measured.runs[index];
        SelectObject(dc, run.standIn ? standIn : font);
        ExtTextOutW(dc, x, baseline, ETO_CLIPPED, &area, text.data() + run.offset,
                    static_cast<UINT>(run.length), nullptr);
        // TA_NOUPDATECP leaves the current position alone, so each run is placed by the width
        // measured for it.
        x += measured.widths[index];
    }
}

}  // namespace vrel::win32
