#include "ui/qt/program_style.h"

#include "forms/form.h"

namespace vrel::qt {

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return forms::kTooltipWakeUpMs;
        case SH_ToolTip_FallAsleepDelay:
            return forms::kTooltipShownMs;
        case SH_MenuBar_AltKeyNavigation:
            return 1;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

}  // namespace vrel::qt
