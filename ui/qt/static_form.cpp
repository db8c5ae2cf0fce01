#include "static_form.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "form_geometry.h"
#include "form_renderer.h"
#include "qt_text.h"
#include "static_window_forms.h"

namespace vrel::ui {

StaticForm::StaticForm(const forms::Form& form, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      surface_(new QWidget) {
    setObjectName(toQString(form.name));
    setWindowTitle(toQString(form.caption));

    auto* scroller = new QScrollArea;
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(surface_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    placeByOuterRect(*this, toQRect(form.outer));
    renderForm(form, *surface_, nullptr);
}

TForm5::TForm5(QWidget* parent) : StaticForm(forms::aboutWindowForm(), parent) {}

TForm6::TForm6(QWidget* parent) : StaticForm(forms::helpWindowForm(), parent) {}

}  // namespace vrel::ui
