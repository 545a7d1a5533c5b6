#include "console_common/disabled_look.h"

#include <QPalette>
#include <QWidget>

namespace console {

void keepLookWhenDisabled(QWidget *widget)
{
    QPalette pal = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    widget->setPalette(pal);
}

} // namespace console
