/*
 * Turns an executable path into a message-box title: it drops the directory and everything from
 * the first dot, then lower-cases every character after the first, one decoded UTF-8 character at
 * a time.
 */
#include "forms/application_title.h"

#include "forms/utf8_text.h"

namespace vrel::forms {

std::string titleFromExecutable(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    name = name.substr(0, name.find('.'));

    // Characters that lower-casing leaves alone keep their bytes, malformed ones included.
    std::string title;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t start = at;
        // next moves at past one character, so at - start is that character's byte length.
        const char32_t character = utf8::next(name, at);
        const char32_t lower = utf8::toLower(character);
        if (start == 0 || lower == character)
            title.append(name.substr(start, at - start));
        else
            utf8::append(title, lower);
    }
    return title;
}

}  // namespace vrel::forms
