#pragma once

#include <string>
#include <string_view>

namespace vrel::forms {

// The title that the program's message boxes carry, derived from its executable's path (UTF-8):
// the file name without its directory ("/" and "\" both separate), cut at its first ".", every
// character after the first lower-cased and the first left as it is. "SPELLS.EXE" gives
// "Spells", "Calc.old.exe" gives "Calc", a name that starts with "." gives the empty title.
std::string titleFromExecutable(std::string_view path);

}  // namespace vrel::forms
