/*
 * Builds the main window's controls onto a canvas from the placement tables, registering every
 * line edit, read-only or not, with fields, then chains their Tab order and sets the canvas's
 * minimum size. Builder makes the groups, fields and buttons as children of their group or of the
 * canvas, so each one is owned by its parent. tabChain walks kWindowTabOrder: the stats group in
 * table order, the power group from its list, result groups by the numbers in their control names
 * with the listed exceptions, and any other name directly. A name missing from a table or from the
 * canvas throws std::out_of_range.
 */
#include "surface.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <stdexcept>

#include "form_font.h"
#include "placement.h"
#include "qt_text.h"
#include "tooltip_style.h"

namespace vrel::ui {

namespace {

// A linear search; a field with no entry in kInputFields throws, so every editable field named in
// the tables needs one.
std::string_view initialText(std::string_view field) {
    for (const InputField& input : kInputFields) {
        if (input.field == field)
            return input.initialText;
    }
    throw std::out_of_range("no input field named " + std::string(field));
}

// Red maps to pure red, any other colour to dark green; the statics are made once.
const QColor& colourOf(SpellColour colour) {
    static const QColor red(255, 0, 0);
    static const QColor darkGreen(0, 128, 0);
    return colour == SpellColour::Red ? red : darkGreen;
}

class Builder {
  public:
    Builder(QWidget& canvas, LineEditFields& fields) : canvas_(canvas), fields_(fields) {}

    QGroupBox& group(std::string_view name, QRect rect, std::string_view caption) {
        auto* box = new QGroupBox(toQString(caption), &canvas_);
        box->setObjectName(toQString(name));
        box->setGeometry(rect);
        return *box;
    }

    // The rect is relative to the parent's client area.
    QLineEdit& field(QWidget& parent, std::string_view name, QRect rect, std::string_view text,
                     bool readOnly) {
        auto* edit = new QLineEdit(toQString(text), &parent);
        edit->setObjectName(toQString(name));
        edit->setGeometry(rect);
        edit->setReadOnly(readOnly);
        fields_.add(*edit);
        return *edit;
    }

    QPushButton& button(QWidget& parent, std::string_view name, QRect rect, std::string_view text,
                        bool hidden) {
        auto* push = new QPushButton(toQString(text), &parent);
        push->setObjectName(toQString(name));
        push->setGeometry(rect);
        if (hidden) {
            // Raised from code only: never shown, never reached from the keyboard.
            push->setVisible(false);
            push->setFocusPolicy(Qt::NoFocus);
        }
        return *push;
    }

    void control(QWidget& parent, const ControlPlace& place) {
        switch (place.kind) {
            // An editable field's text comes from kInputFields; place.text is not used for it.
            case ControlKind::EditableField:
                field(parent, place.name, place.rect, initialText(place.name), false);
                break;
            case ControlKind::ReadOnlyField:
                field(parent, place.name, place.rect, place.text, true);
                break;
            case ControlKind::Button:
            case ControlKind::HiddenButton:
                button(parent, place.name, place.rect, place.text,
                       place.kind == ControlKind::HiddenButton);
                break;
        }
    }

    void statsGroup() {
        QGroupBox& box = group(kStatsGroup, kStatsGroupRect, kStatsCaption);
        for (const ControlPlace& place : kStatsControls) control(box, place);
    }

    void powerGroup() {
        QGroupBox& box = group(kPowerGroup, kPowerGroupRect, kPowerCaption);
        for (const ControlPlace& place : kPowerHeadings) control(box, place);
        // Each row puts its label, power and resistance fields at the same top: Fire's row at 40,
        // Water's at 64.
        for (const PowerRow& row : kPowerRows) {
            const SchoolInfo& info = schoolInfo(row.school);
            field(box, row.schoolField,
                  {kSchoolColumnLeft, row.top, kSchoolColumnWidth, kRowHeight}, info.rowLabel,
                  true);
            field(box, info.powerField, {kPowerColumnLeft, row.top, kPowerColumnWidth, kRowHeight},
                  initialText(info.powerField), false);
            field(box, info.resistanceField,
                  {kResistanceColumnLeft, row.top, kResistanceColumnWidth, kRowHeight},
                  initialText(info.resistanceField), false);
        }
    }

    void resultGroup(const ResultGroupPlace& place) {
        QGroupBox& box = group(place.name, place.rect, schoolInfo(place.school).groupCaption);
        // Arcane's group has an empty run-button name and gets no run button.
        if (!place.runButton.empty())
            button(box, place.runButton, kRunButtonRect, kRunButtonText, true);
        button(box, place.helpButton, kHelpButtonRect, kHelpButtonText, true);
        field(box, place.minimumHeading, kMinimumHeadingRect, kMinimumHeadingText, true);
        field(box, place.maximumHeading, kMaximumHeadingRect, kMaximumHeadingText, true);
        for (const Spell& spell : spellsOf(place.school)) {
            // Spell row 3 gives top 40 + 21 * 2 = 82.
            const int top = kFirstSpellTop + kRowHeight * (spell.row - 1);
            QLineEdit& name = field(box, spell.nameField, {kNameLeft, top, kNameWidth, kRowHeight},
                                    spell.displayName, true);
            // Copies the field's palette so that only the text colour changes.
            QPalette palette = name.palette();
            palette.setColor(QPalette::Text, colourOf(spell.colour));
            name.setPalette(palette);
            name.setToolTip(toQString(spell.tooltipName));
            name.setToolTipDuration(kToolTipShownMs);
            field(box, spell.minimumField, {kMinimumLeft, top, kResultWidth, kRowHeight},
                  kInitialResultText, true);
            field(box, spell.maximumField, {kMaximumLeft, top, kResultWidth, kRowHeight},
                  kInitialResultText, true);
        }
    }

    void topLevel() {
        control(canvas_, kHelpButton);
        control(canvas_, kRunButton);
        auto* label = new QLabel(toQString(kCopyrightText), &canvas_);
        label->setObjectName(toQString(kCopyrightLabel));
        label->setFont(formFont(kLabelFontHeight));
        label->move(kCopyrightLabelPos);
        // Only a position is given, so the label is sized to its text.
        label->adjustSize();
    }

  private:
    QWidget& canvas_;
    LineEditFields& fields_;
};

// findChild searches all descendants, so controls inside groups are found from the canvas; a
// missing name throws instead of giving a null pointer.
template <typename T = QWidget>
T& child(const QWidget& parent, std::string_view name) {
    T* found = parent.findChild<T*>(toQString(name));
    if (found == nullptr)
        throw std::out_of_range("no control named " + std::string(name));
    return *found;
}

// Takes the trailing digits: "Edit126" gives 126 and "Button2" gives 2; a name without trailing
// digits gives 0.
int nameNumber(const QWidget* widget) {
    const QString name = widget->objectName();
    qsizetype first = name.size();
    while (first > 0 && name[first - 1].isDigit()) --first;
    return name.mid(first).toInt();
}

// Only direct children with Tab focus count, so the hidden buttons, whose focus policy is NoFocus,
// stay out of the chain.
void appendResultGroupOrder(const QWidget& group, std::vector<QWidget*>& chain) {
    std::vector<QWidget*> controls;
    for (QWidget* control : group.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() & Qt::TabFocus)
            controls.push_back(control);
    }
    std::sort(controls.begin(), controls.end(),
              [](const QWidget* a, const QWidget* b) { return nameNumber(a) < nameNumber(b); });
    for (const TabException& exception : kResultTabExceptions) {
        const auto named = [](std::string_view wanted) {
            return [name = toQString(wanted)](const QWidget* w) { return w->objectName() == name; };
        };
        // The listed field is taken out and put back right after its partner; if the partner is
        // absent it goes to the end, and if the field itself is absent the exception is skipped.
        const auto moved = std::find_if(controls.begin(), controls.end(), named(exception.field));
        if (moved == controls.end())
            continue;
        QWidget* widget = *moved;
        controls.erase(moved);
        const auto after = std::find_if(controls.begin(), controls.end(), named(exception.after));
        controls.insert(after == controls.end() ? after : after + 1, widget);
    }
    chain.insert(chain.end(), controls.begin(), controls.end());
}

template <typename Names>
void appendListed(const QWidget& canvas, const Names& names, std::vector<QWidget*>& chain) {
    for (std::string_view name : names) chain.push_back(&child(canvas, name));
}

}  // namespace

void buildSurface(QWidget& canvas, LineEditFields& fields) {
    // Setting the font on the canvas lets every control built below inherit it.
    canvas.setFont(formFont(kFormFontHeight));
    Builder builder(canvas, fields);
    builder.statsGroup();
    builder.powerGroup();
    for (const ResultGroupPlace& place : kResultGroups) builder.resultGroup(place);
    builder.topLevel();

    const std::vector<QWidget*> chain = tabChain(canvas);
    // Each consecutive pair is linked, so the chain's order becomes the window's Tab order.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);

    const QRect covered = canvas.childrenRect();
    // QRect's right and bottom are inclusive, so a right edge at 761 needs a width of 762.
    canvas.setMinimumSize(covered.right() + 1, covered.bottom() + 1);
}

std::vector<QWidget*> tabChain(const QWidget& canvas) {
    std::vector<QWidget*> chain;
    for (std::string_view name : kWindowTabOrder) {
        // The stats and power groups are matched by name before the group lookup below, which
        // would otherwise order them by name numbers.
        if (name == kStatsGroup) {
            std::vector<std::string_view> names;
            for (const ControlPlace& place : kStatsControls) names.push_back(place.name);
            appendListed(canvas, names, chain);
        } else if (name == kPowerGroup) {
            appendListed(canvas, kPowerTabOrder, chain);
        } else if (auto* group = canvas.findChild<QGroupBox*>(toQString(name))) {
            appendResultGroupOrder(*group, chain);
        } else {
            // The window's own buttons are not group boxes and are looked up directly.
            chain.push_back(&child(canvas, name));
        }
    }
    return chain;
}

}  // namespace vrel::ui
