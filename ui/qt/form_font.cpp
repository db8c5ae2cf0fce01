#include "form_font.h"

#include <QStringList>

#include "qt_text.h"

namespace vrel::ui {

QFont qtFont(const forms::Font& font) {
    // Qt takes the first family of the list that the system has; asking the font database up
    // front instead would cost a full font-family resolution at start-up.
    QStringList families;
    for (std::string_view family : font.families()) families << toQString(family);
    QFont result;
    result.setFamilies(families);
    result.setStyleHint(font.typeface == forms::Typeface::Form ? QFont::SansSerif
                                                               : QFont::AnyStyle);
    result.setPixelSize(font.pixelHeight);
    return result;
}

}  // namespace vrel::ui
