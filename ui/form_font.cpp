/*
 * Builds the fonts of the forms at a given pixel height. Each function picks its family once, on
 * its first call, from what the font database then holds, and keeps that choice for the rest of
 * the run. Only the size differs from call to call.
 */
#include "form_font.h"

#include <QFontDatabase>

namespace vrel::ui {

QFont formFont(int pixelHeight) {
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Carlito");
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont parchmentFont(int pixelHeight) {
    static const QString family = [] {
        for (const QString& candidate :
             {QStringLiteral("Vrel Beaulieux"), QStringLiteral("Gamaliel")}) {
            if (QFontDatabase::hasFamily(candidate))
                return candidate;
        }
        // With neither family installed, the family of a default-constructed QFont is used, which
        // is the application's default.
        return QFont().family();
    }();
    QFont font(family);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace vrel::ui
