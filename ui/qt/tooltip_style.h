#pragma once

#include <QProxyStyle>

namespace vrel::ui {

// Qt has no setting for the tooltip delays, so the style answers them: a tooltip comes after
// 500 ms of rest, and within 2500 ms of one showing the next control's tooltip comes at once.
// How long a tooltip stays is each widget's toolTipDuration (forms::kTooltipShownMs).
class TooltipTimingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace vrel::ui
