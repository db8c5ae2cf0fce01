/*
 * Picks, once per typeface, the first candidate family the system reports having, and keeps the
 * answer in chosen_ for every later call.
 */
#include "forms/present_families.h"

#include <utility>

namespace vrel::forms {

PresentFamilies::PresentFamilies(SystemHas systemHas) : systemHas_(std::move(systemHas)) {}

std::string_view PresentFamilies::familyOf(const Font& font) {
    std::optional<std::string_view>& family = chosen_.at(static_cast<std::size_t>(font.typeface));
    if (!family) {
        // Engaging it empty before searching records a search that found nothing, so that search
        // is not repeated.
        family.emplace();
        for (std::string_view candidate : font.families()) {
            if (systemHas_(candidate)) {
                family = candidate;
                break;
            }
        }
    }
    return *family;
}

}  // namespace vrel::forms
