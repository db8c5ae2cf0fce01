#pragma once

#include <string_view>

namespace vrel::forms {

// Whether text, UTF-8, must be isolated (set between U+2068 and U+2069) to be shown inside a
// left-to-right sentence without reordering it or being reordered by it. True when it holds a
// character written right to left (of bidirectional class R or AL in Unicode 14, an unassigned
// character taking its block's default: Hebrew, Arabic, Syriac, Thaana, N'Ko and the like) or a
// directional control: the marks U+200E, U+200F and U+061C, the embeddings and overrides U+202A
// to U+202E, the isolates U+2066 to U+2069. False for the empty text, and for text of
// left-to-right and neutral characters only, European and Arabic-Indic digits included. A byte
// that does not start a well-formed sequence counts as neither.
bool needsIsolation(std::string_view text);

}  // namespace vrel::forms
