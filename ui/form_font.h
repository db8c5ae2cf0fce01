#pragma once

#include <QFont>

namespace vrel::ui {

// The forms' font at a character height of pixelHeight: "MS Sans Serif" where the system has it,
// else Carlito (Debian fonts-crosextra-carlito), a plain sans-serif narrow enough that every spell
// name fits its 77-pixel field at 11 pixels, as it does in the original font.
QFont formFont(int pixelHeight);

}  // namespace vrel::ui
