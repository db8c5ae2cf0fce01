#pragma once

// A label's text in its font, with every character that the font lacks drawn in a stand-in font
// instead, as toolkits that merge fonts do: a font chosen for its looks (the parchment's) may
// have no French accents.

#include <windows.h>

#include <string_view>
#include <vector>

namespace vrel::win32 {

// A stretch of the text drawn in one font.
struct TextRun {
    std::size_t offset;
    std::size_t length;
    bool standIn;  // drawn in the stand-in font: the label's font has none of its characters
};

// The text cut into runs: those of characters that font has, and those of characters it lacks.
std::vector<TextRun> textRuns(HDC dc, HFONT font, std::wstring_view text);

// The size of the text as drawLabelText draws it: the runs' widths added, the height of font.
SIZE labelTextSize(HDC dc, HFONT font, HFONT standIn, std::wstring_view text);

// Draws the text at the top of area, from its left edge or centred, over what is there.
void drawLabelText(HDC dc, HFONT font, HFONT standIn, std::wstring_view text, const RECT& area,
                   bool centred);

}  // namespace vrel::win32
