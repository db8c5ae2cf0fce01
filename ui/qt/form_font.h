#pragma once

#include <QFont>

namespace vrel::ui {

// The forms' font at a character height of pixelHeight: "MS Sans Serif" where the system has it,
// else Carlito (Debian fonts-crosextra-carlito), a plain sans-serif narrow enough that every spell
// name fits its 77-pixel field at 11 pixels, as it does in the original font.
QFont formFont(int pixelHeight);

// The font of the Help and About windows' texts at a character height of pixelHeight: "Vrel
// Beaulieux" where the system has it, else Gamaliel (Debian fonts-gamaliel), a blackletter face
// with the French accents, else the application's default font.
QFont parchmentFont(int pixelHeight);

}  // namespace vrel::ui
