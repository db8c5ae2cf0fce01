#include "form_font.h"

#include <QStringList>

namespace vrel::ui {

namespace {

// Qt takes the first family of the list that the system has; asking the font database up front
// instead would cost a full font-family resolution at start-up.
QFont fontFromFamilies(const QStringList& families, QFont::StyleHint fallback, int pixelHeight) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(fallback);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace

QFont formFont(int pixelHeight) {
    return fontFromFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Carlito")},
                            QFont::SansSerif, pixelHeight);
}

QFont parchmentFont(int pixelHeight) {
    return fontFromFamilies({QStringLiteral("Vrel Beaulieux"), QStringLiteral("Gamaliel")},
                            QFont::AnyStyle, pixelHeight);
}

}  // namespace vrel::ui
