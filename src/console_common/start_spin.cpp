/*
 * Sets a vertical scroll bar to move one step per click and copies its active colours into the
 * disabled state.
 */
#include "console_common/start_spin.h"

namespace console {

StartSpin::StartSpin(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setSingleStep(1);
    // A click in the trough also moves by one.
    setPageStep(1);
    QPalette pal = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    setPalette(pal);
}

} // namespace console
