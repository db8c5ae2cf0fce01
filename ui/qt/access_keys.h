#pragma once

#include <QStringList>

class QMenuBar;

namespace vrel::ui {

// The access keys of one menu's captions, taken in order: each caption's key is its first letter
// or digit, case ignored, that no earlier caption has taken; a caption with no free one gets none.
// Returns the captions marked for Qt: "&" before the key, any "&" of the caption doubled.
QStringList withAccessKeys(const QStringList& captions);

// Gives access keys by that rule to the menus of the bar and, separately, to the items of each
// menu, from the actions' current texts (which must hold no marks yet).
void assignAccessKeys(QMenuBar& bar);

}  // namespace vrel::ui
