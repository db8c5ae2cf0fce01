#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrel::forms {

// What Ctrl+C in a message box puts on the clipboard, laid out as the system's boxes on Windows
// copy themselves: a line of 27 dashes, the title, a line of dashes, the text, a line of dashes,
// the buttons' captions each followed by three spaces, and a last line of dashes. Every line,
// the text's own included, ends with lineEnd ("\r\n" on Windows, "\n" elsewhere).
std::string boxCopyText(std::string_view title, std::string_view text,
                        const std::vector<std::string>& buttons, std::string_view lineEnd);

}  // namespace vrel::forms
