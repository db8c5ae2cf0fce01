#pragma once

// The Help window TForm6 and the About window TForm5: parchment tiles under labels of the
// "Vrel Beaulieux" font, nothing that takes input. Tiles come first, so that the labels lie over
// them.

#include "forms/form.h"

namespace vrel::forms {

// The parchment picture's size, and the tiles' that show its top-left corner.
inline constexpr int kParchmentWidth = 247;
inline constexpr int kParchmentHeight = 289;
inline constexpr int kTileSize = 105;

// Each built once, on the first call.
const Form& helpWindowForm();
const Form& aboutWindowForm();

}  // namespace vrel::forms
