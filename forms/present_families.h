#pragma once

// The family that a front end draws each typeface in, chosen once: asking the system again for
// every control would cost a search through its fonts each time.

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "forms/form.h"

namespace vrel::forms {

class PresentFamilies {
  public:
    // Whether the system has a font of the family named (UTF-8).
    using SystemHas = std::function<bool(std::string_view family)>;

    explicit PresentFamilies(SystemHas systemHas);

    // The first of font.families() that the system has, empty when it has none. The system is
    // asked on the first call for a typeface only; the answer stands for every size.
    std::string_view familyOf(const Font& font);

  private:
    SystemHas systemHas_;
    std::array<std::optional<std::string_view>, kTypefaceCount> chosen_;
};

}  // namespace vrel::forms
