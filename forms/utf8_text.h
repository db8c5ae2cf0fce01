#pragma once

// The little of Unicode that the title and access-key rules need, over UTF-8 text, with no
// locale: characters of the Latin, Greek and Cyrillic scripts are told apart and lower-cased;
// every other character is neither a letter nor changed by lower-casing.

#include <string>
#include <string_view>

namespace vrel::forms::utf8 {

// Decodes the character that starts at text[at] and moves at past it. A byte that does not
// start a well-formed sequence decodes alone, as U+FFFD. at must be < text.size().
char32_t next(std::string_view text, std::size_t& at);

void append(std::string& text, char32_t character);

char32_t toLower(char32_t character);
bool isLetterOrDigit(char32_t character);

}  // namespace vrel::forms::utf8
