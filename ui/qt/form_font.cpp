#include "ui/qt/form_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "forms/present_families.h"
#include "ui/qt/qt_text.h"

namespace vrel::qt {

namespace {

// Naming the one present family saves Qt a fallback search through the list at every font.
std::string_view presentFamily(const forms::Font& font) {
    static forms::PresentFamilies families([](std::string_view family) {
        static const QStringList present = QFontDatabase::families();
        return present.contains(toQString(family), Qt::CaseInsensitive);
    });
    return families.familyOf(font);
}

}  // namespace

QFont qtFont(const forms::Font& font) {
    QFont result;
    if (const std::string_view family = presentFamily(font); !family.empty()) {
        result.setFamily(toQString(family));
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
