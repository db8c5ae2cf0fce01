#include "ui/qt/form_renderer.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <stdexcept>
#include <unordered_map>

#include "ui/qt/form_font.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/read_only_field_accessible.h"
#include "ui/qt/single_line_edit.h"

namespace vrel::qt {

namespace {

// Decoded once for every window; the cache lives and dies with the application.
QPixmap parchmentPicture() {
    const QString key = QStringLiteral(":/parchment.bmp");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture.load(key);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// Keeps a label spanning its container's width at the top, as high as its text.
class TopDock : public QObject {
  public:
    explicit TopDock(QLabel& label) : QObject(&label), label_(label) {
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label.parentWidget()->installEventFilter(this);
        dock();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_.parentWidget() && event->type() == QEvent::Resize)
            dock();
        return false;
    }

  private:
    void dock() {
        label_.setGeometry(0, 0, label_.parentWidget()->width(), label_.sizeHint().height());
    }

    QLabel& label_;
};

QWidget* create(const forms::Control& control, QWidget& parent) {
    const QString text = toQString(control.text);
    switch (control.kind) {
        case forms::ControlKind::Group:
            return new QGroupBox(text, &parent);
        case forms::ControlKind::EditableField:
        case forms::ControlKind::ReadOnlyField: {
            // Made empty, then given its text: cheaper at start-up than the constructor that
            // takes the text. Read-only first: the accessible interface is
            // chosen once, when first asked for, and setText may ask for it.
            auto* edit = new SingleLineEdit(&parent);
            edit->setReadOnly(control.kind == forms::ControlKind::ReadOnlyField);
            edit->setMaxLength(forms::kFieldMaxLength);
            edit->setText(text);
            return edit;
        }
        case forms::ControlKind::Button: {
            // Return and keypad Enter press the focused button, as Space does.
            auto* push = new QPushButton(text, &parent);
            push->setAutoDefault(true);
            return push;
        }
        case forms::ControlKind::HiddenButton: {
            // Raised from code only: never shown, never reached from the keyboard.
            auto* push = new QPushButton(text, &parent);
            push->setVisible(false);
            push->setFocusPolicy(Qt::NoFocus);
            return push;
        }
        case forms::ControlKind::Label: {
            auto* label = new QLabel(text, &parent);
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case forms::ControlKind::Tile: {
            // A label draws its pixmap unscaled from its top-left corner and clips it to its size.
            auto* tile = new QLabel(&parent);
            tile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            tile->setPixmap(parchmentPicture());
            return tile;
        }
    }
    throw std::logic_error("a control of an unknown kind");
}

void style(const forms::Control& control, const forms::Form& form, QWidget& widget) {
    if (control.font != form.font)
        widget.setFont(qtFont(control.font));
    if (control.textColour) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Text, QColor(control.textColour->red, control.textColour->green,
                                                control.textColour->blue));
        widget.setPalette(palette);
    }
    if (!control.accessibleName.empty())
        widget.setAccessibleName(toQString(control.accessibleName));
    if (!control.accessibleDescription.empty())
        widget.setAccessibleDescription(toQString(control.accessibleDescription));
    if (!control.tooltip.empty()) {
        widget.setToolTip(toQString(control.tooltip));
        widget.setToolTipDuration(forms::kTooltipShownMs);
    }
}

}  // namespace

void renderForm(const forms::Form& form, QWidget& surface, LineEditFields* fields) {
    installReadOnlyFieldAccessibility();
    surface.setFont(qtFont(form.font));
    std::unordered_map<std::string_view, QWidget*> created;
    std::vector<QLabel*> docked;
    for (const forms::Control& control : form.controls) {
        QWidget& parent = control.parent.empty() ? surface : *created.at(control.parent);
        QWidget* widget = create(control, parent);
        widget->setObjectName(toQString(control.name));
        style(control, form, *widget);
        if (control.kind == forms::ControlKind::Label) {
            widget->move(toQPoint(control.rect.topLeft()));
            widget->adjustSize();
            if (control.dock == forms::Dock::TopCentred)
                docked.push_back(static_cast<QLabel*>(widget));
        } else {
            widget->setGeometry(toQRect(control.rect));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && fields != nullptr)
            fields->add(*edit);
        created.emplace(control.name, widget);
    }

    const std::vector<std::string_view> chain = forms::tabSequence(form);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(created.at(chain[i - 1]), created.at(chain[i]));

    const QRect covered = surface.childrenRect();
    surface.setMinimumSize(covered.right() + 1, covered.bottom() + 1);
    for (QLabel* label : docked) new TopDock(*label);
}

}  // namespace vrel::qt
