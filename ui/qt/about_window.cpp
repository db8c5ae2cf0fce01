/*
 * Builds the About window from two tables: picture tiles placed by offset, and labels with text
 * and pixel height. It then keeps the title label docked across the top of the surface. An event
 * filter on the surface re-docks the title on every resize, so the centred title follows the
 * window's width.
 */
#include "about_window.h"

#include <QEvent>
#include <QLabel>
#include <array>

namespace vrel::ui {

namespace {

// Two rows of tiles; the second starts 40 pixels below the first and overlaps it.
constexpr std::array<TilePlace, 6> kTiles{{
    {"Image3", 208, 0},
    {"Image1", 104, 0},
    {"Image2", 0, 0},
    {"Image6", 208, 40},
    {"Image5", 104, 40},
    {"Image4", 0, 40},
}};

// Each entry is name, x, y, text and pixel height. Label1's place here is overridden by dockTitle.
constexpr std::array<LabelPlace, 5> kLabels{{
    {"Label1", 0, 0, " - Vrel Thaumix - ", kTitlePixelHeight},
    {"Label2", 36, 36, "Premier Logiciel de calcul des degats", kTextPixelHeight},
    {"Label3", 90, 64, "Infligés par les sorts", kTextPixelHeight},
    {"Label4", 58, 96, "Par l'équipe de Vrel Thaumix", kTextPixelHeight},
    {"Label5", 120, 120, "Version 1.0", kTextPixelHeight},
}};

}  // namespace

TForm5::TForm5(QWidget* parent) : StaticForm("Form5", "Copyright", kAboutWindowOuter, parent) {
    buildContent(kTiles, kLabels);
    label("Label1").setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The filter is installed before the first docking, so no resize after construction goes
    // unseen.
    surface().installEventFilter(this);
    dockTitle();
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &surface() && event->type() == QEvent::Resize)
        dockTitle();
    // The filter only observes and leaves the event's fate to StaticForm.
    return StaticForm::eventFilter(watched, event);
}

void TForm5::dockTitle() {
    QLabel& title = label("Label1");
    // The height comes from sizeHint, so the label is exactly as tall as its text in its current
    // font, while the width tracks the surface.
    title.setGeometry(0, 0, surface().width(), title.sizeHint().height());
}

}  // namespace vrel::ui
