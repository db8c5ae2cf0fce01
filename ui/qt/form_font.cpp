#include "ui/qt/form_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <optional>

#include "ui/qt/qt_text.h"

namespace vrel::qt {

namespace {

// The first of a typeface's families that the system has, looked up once: naming the one present
// family saves Qt a fallback search through the list at every font. Empty when none is present.
const QString& presentFamily(const forms::Font& font) {
    static_assert(static_cast<int>(forms::Typeface::Parchment) == 1, "one entry per typeface");
    static std::array<std::optional<QString>, 2> chosen;
    std::optional<QString>& family = chosen[static_cast<std::size_t>(font.typeface)];
    if (!family) {
        static const QStringList present = QFontDatabase::families();
        family.emplace();
        for (std::string_view candidate : font.families()) {
            if (present.contains(toQString(candidate), Qt::CaseInsensitive)) {
                *family = toQString(candidate);
                break;
            }
        }
    }
    return *family;
}

}  // namespace

QFont qtFont(const forms::Font& font) {
    QFont result;
    if (const QString& family = presentFamily(font); !family.isEmpty()) {
        result.setFamily(family);
    } else {
        // None present: the list still lets Qt's own substitutions find a close font.
        QStringList families;
        for (std::string_view candidate : font.families()) families << toQString(candidate);
        result.setFamilies(families);
    }
    result.setStyleHint(font.typeface == forms::Typeface::Form ? QFont::SansSerif
                                                               : QFont::AnyStyle);
    result.setPixelSize(font.pixelHeight);
    return result;
}

}  // namespace vrel::qt
