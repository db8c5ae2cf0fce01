#include "static_form.h"

#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollArea>
#include <QVBoxLayout>
#include <stdexcept>

#include "form_font.h"
#include "form_geometry.h"
#include "placement.h"
#include "qt_text.h"

namespace vrel::ui {

namespace {

// Decoded once for both windows; the cache lives and dies with the application.
QPixmap parchmentPicture() {
    const QString key = QStringLiteral(":/parchment.bmp");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture.load(key);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

}  // namespace

StaticForm::StaticForm(std::string_view name, std::string_view caption, QRect outer,
                       QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      surface_(new QWidget) {
    setObjectName(toQString(name));
    setWindowTitle(toQString(caption));
    surface_->setFont(formFont(kFormFontHeight));

    auto* scroller = new QScrollArea;
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(surface_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    placeByOuterRect(*this, outer);
}

void StaticForm::buildContent(std::span<const TilePlace> tiles,
                              std::span<const LabelPlace> labels) {
    const QPixmap parchment = parchmentPicture();
    for (const TilePlace& place : tiles) {
        // A label draws its pixmap unscaled from its top-left corner and clips it to its size.
        auto* tile = new QLabel(surface_);
        tile->setObjectName(toQString(place.name));
        tile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        tile->setPixmap(parchment);
        tile->setGeometry(place.left, place.top, kTileSize, kTileSize);
    }
    for (const LabelPlace& place : labels) {
        auto* text = new QLabel(toQString(place.text), surface_);
        text->setObjectName(toQString(place.name));
        text->setTextFormat(Qt::PlainText);
        text->setFont(parchmentFont(place.pixelHeight));
        text->move(place.left, place.top);
        text->adjustSize();
    }
    const QRect covered = surface_->childrenRect();
    surface_->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
}

QLabel& StaticForm::label(std::string_view name) const {
    auto* found = surface_->findChild<QLabel*>(toQString(name), Qt::FindDirectChildrenOnly);
    if (found == nullptr)
        throw std::out_of_range("no label named " + std::string(name));
    return *found;
}

}  // namespace vrel::ui
