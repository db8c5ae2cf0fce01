/*
 * Decodes and encodes UTF-8 one character at a time, and lower-cases and classifies characters
 * from fixed ranges of the Latin, Greek and Cyrillic blocks. next checks the lead byte, every
 * continuation byte and the decoded value before it commits the new position. append writes the 1
 * to 4 byte form of a character. Neither depends on a locale.
 */
#include "forms/utf8_text.h"

namespace vrel::forms::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte is consumed at once, so every early return of U+FFFD advances the position by
    // exactly one byte.
    ++at;
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t character = 0;
    char32_t least = 0;  // below it, the sequence is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2, character = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, character = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, character = lead & 0x07u, least = 0x10000;
    } else {
        return kReplacement;
    }
    // end walks the continuation bytes; at moves to it only after the whole sequence is accepted.
    std::size_t end = at;
    for (int i = 1; i < length; ++i, ++end) {
        if (end >= text.size() || !isContinuation(static_cast<unsigned char>(text[end])))
            return kReplacement;
        character = (character << 6) | (static_cast<unsigned char>(text[end]) & 0x3Fu);
    }
    // Rejects overlong forms, values past U+10FFFF and UTF-16 surrogates: the bytes C0 80 decode
    // to 0, which is below least (0x80), so they give U+FFFD.
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return kReplacement;
    at = end;
    return character;
}

// Picks the length from the range of c; for example é, U+00E9, becomes 0xC0|3 = 0xC3 followed by
// 0x80|0x29 = 0xA9.
void append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t toLower(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)  // Latin-1: À ... Þ, not ×
        return c + 0x20;
    // Latin Extended-A pairs capital and small letters, capital first; from U+0139 to U+0148
    // and from U+0179 to U+017E the pairs start one later.
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0 ? c + 1 : c;
    // For example Ĺ, U+0139, is odd and becomes ĺ, U+013A.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1 ? c + 1 : c;
    if (c == 0x178)  // Ÿ
        return 0xFF;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)  // Greek capitals
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F)  // Cyrillic А ... Я
        return c + 0x20;
    // Ѐ, U+0400, maps to ѐ, U+0450: these capitals sit 0x50 below their small letters, not 0x20.
    if (c >= 0x400 && c <= 0x40F)  // Cyrillic Ѐ ... Џ
        return c + 0x50;
    return c;
}

// Covers ASCII digits and letters, ª, µ and º, Latin-1 and Extended-A letters, the basic Greek
// block and Cyrillic up to U+045F.
bool isLetterOrDigit(char32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    if (c == 0xAA || c == 0xB5 || c == 0xBA)
        return true;
    if (c >= 0xC0 && c <= 0x17F)
        return c != 0xD7 && c != 0xF7;
    // U+03A2, between Ρ and Σ, is unassigned, so it is excluded.
    if (c >= 0x391 && c <= 0x3C9)
        return c != 0x3A2;
    return c >= 0x400 && c <= 0x45F;
}

}  // namespace vrel::forms::utf8
