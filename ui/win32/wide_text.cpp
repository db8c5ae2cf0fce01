/*
 * Converts text between UTF-8 and UTF-16 with the system's conversion functions, each in two
 * passes: the first asks how long the result is, the second writes into a string of that size. It
 * also reads a window's text.
 */
#include "ui/win32/wide_text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace vrel::win32 {

namespace {

int checkedLength(std::size_t size) {
    // The system's functions take lengths as int, so a longer text throws instead of wrapping.
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("a text too long for the system");
    return static_cast<int>(size);
}

}  // namespace

std::wstring toWide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    const int length = checkedLength(utf8.size());
    // With an explicit length and no buffer, this returns the count needed, with no terminator
    // counted.
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength);
    return wide;
}

std::string toUtf8(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int length = checkedLength(wide.size());
    const int utf8Length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}

std::wstring windowText(HWND window) {
    // One more for the terminator that GetWindowTextW writes; the resize to the count it copied
    // drops it. For "abc": buffer 4, copied 3, size 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace vrel::win32
