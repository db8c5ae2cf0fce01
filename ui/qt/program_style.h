#pragma once

#include <QProxyStyle>

namespace vrel::qt {

// What the program's windows expect of their toolkit and Qt has no setting for, answered by the
// style:
// - a tooltip comes after 500 ms of rest, and within 2500 ms of one showing the next control's
//   tooltip comes at once; how long a tooltip stays is each widget's toolTipDuration
//   (forms::kTooltipShownMs);
// - a lone Alt puts the menu bar into keyboard mode, its first menu highlighted, and the
//   highlight is drawn: the base style draws a menu bar item highlighted only while its menu is
//   open, which would leave a keyboard user not knowing where the focus went.
class ProgramStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace vrel::qt
