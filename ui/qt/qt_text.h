#pragma once

#include <QString>
#include <string_view>

namespace vrel::qt {

// The calculation and the tables speak UTF-8; Qt's widgets take QString.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vrel::qt
