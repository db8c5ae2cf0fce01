/*
 * Builds a message box's clipboard text, with rules of dashes between the title, the text and the
 * buttons, and re-ends every source line with the caller's lineEnd.
 */
#include "forms/box_copy_text.h"

namespace vrel::forms {

namespace {

// The text's lines, each ended by lineEnd, whether it broke them with "\r\n" or "\n".
void appendLines(std::string& out, std::string_view text, std::string_view lineEnd) {
    for (;;) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only a carriage return just before the newline is dropped, so "a\r\n" and "a\n" both
        // give "a".
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out.append(line).append(lineEnd);
        // The last piece is ended too, so empty text gives one empty line and "a\n" gives two
        // lines.
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::string boxCopyText(std::string_view title, std::string_view text,
                        const std::vector<std::string>& buttons, std::string_view lineEnd) {
    const std::string dashes = std::string(27, '-').append(lineEnd);
    std::string out = dashes;
    appendLines(out, title, lineEnd);
    out += dashes;
    appendLines(out, text, lineEnd);
    out += dashes;
    for (const std::string& button : buttons) out.append(button).append("   ");
    out.append(lineEnd).append(dashes);
    return out;
}

}  // namespace vrel::forms
