#pragma once

#include <QFont>

#include "forms/form.h"

namespace vrel::qt {

// The font of the forms at its character height: the first of its families that the system
// has, else the application's default font of the same kind (sans-serif for the forms' own).
QFont qtFont(const forms::Font& font);

}  // namespace vrel::qt
