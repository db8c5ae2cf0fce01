/*
 * Builds a StaticForm: it takes its object name and caption from UTF-8 views, gives the surface
 * the forms' font, puts the surface in a frameless scroll area that fills the dialog with no
 * margins, then places the window by its outer rectangle.
 */
#include "static_form.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "form_font.h"
#include "form_geometry.h"
#include "placement.h"

namespace vrel::ui {

namespace {

// Uses the view's size, since a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

StaticForm::StaticForm(std::string_view name, std::string_view caption, QRect outer,
                       QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      surface_(new QWidget) {
    setObjectName(qs(name));
    setWindowTitle(qs(caption));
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

}  // namespace vrel::ui
