/*
 * Returns pattern with its first occurrence of placeholder replaced by value, or pattern unchanged
 * when placeholder is empty or not found.
 */
#include "forms/front_end_texts.h"

namespace vrel::forms {

std::string withPlaceholder(std::string_view pattern, std::string_view placeholder,
                            std::string_view value) {
    const std::size_t at = pattern.find(placeholder);
    if (placeholder.empty() || at == std::string_view::npos)
        return std::string(pattern);
    std::string filled;
    // This is the exact final size, because the placeholder was found and so fits within pattern.
    filled.reserve(pattern.size() - placeholder.size() + value.size());
    filled.append(pattern.substr(0, at))
        .append(value)
        .append(pattern.substr(at + placeholder.size()));
    return filled;
}

}  // namespace vrel::forms
