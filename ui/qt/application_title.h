#pragma once

#include <QString>

namespace vrel::qt {

// The title of the running executable, by the title rule of the forms: the title that the
// program's message boxes carry.
QString applicationTitle();

}  // namespace vrel::qt
