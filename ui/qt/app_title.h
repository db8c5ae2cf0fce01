#pragma once

#include <QString>

namespace vrel::ui {

// The title that the program's message boxes carry, derived from an executable's path: the file
// name without its directory ("/" or "\" both separate), cut at its first ".", every character
// after the first lower-cased and the first left as it is. "SPELLS.EXE" gives "Spells",
// "Calc.old.exe" gives "Calc", a name that starts with "." gives the empty title.
QString titleFromExecutable(const QString& path);

// The title of the running executable.
QString applicationTitle();

}  // namespace vrel::ui
