/*
 * Builds a top-level dialog whose only child is a frameless scroll area holding the surface, sized
 * from the form's outer rectangle. The form is kept until buildContent renders it onto the surface
 * once and then drops the pointer, so later calls and later shows do nothing. TForm5 and TForm6
 * only bind their forms.
 */
#include "ui/qt/static_form.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/static_window_forms.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/form_renderer.h"
#include "ui/qt/qt_text.h"

namespace vrel::qt {

StaticForm::StaticForm(const forms::Form& form)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      form_(&form),
      surface_(new QWidget) {
    setObjectName(toQString(form.name));
    setWindowTitle(toQString(form.caption));

    auto* scroller = new QScrollArea;
    // The scroll area takes no focus, so Tab never stops on it.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    // The surface follows the viewport's size, and scroll bars appear when the viewport is smaller
    // than what the surface needs.
    scroller->setWidgetResizable(true);
    scroller->setWidget(surface_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    placeByOuterRect(*this, toQRect(form.outer));
}

void StaticForm::buildContent() {
    if (form_ == nullptr)
        return;
    renderForm(*form_, *surface_, nullptr);
    // Clearing the pointer is what makes building happen only once.
    form_ = nullptr;
}

void StaticForm::showEvent(QShowEvent* event) {
    // Building before the base handler means the content exists before the first paint.
    buildContent();
    QDialog::showEvent(event);
}

TForm5::TForm5() : StaticForm(forms::aboutWindowForm()) {}

TForm6::TForm6() : StaticForm(forms::helpWindowForm()) {}

}  // namespace vrel::qt
