/*
 * Supplies the base control's do-nothing design load and save, and keeps enabled-state changes
 * from reaching QWidget's own change handling; other change events pass through.
 */
#include "controls/custom_control.h"

#include "controls/design_settings.h"

#include <QEvent>

namespace controls {

CustomControl::CustomControl(QWidget *parent)
    : QWidget(parent)
{
}

void CustomControl::loadDesign(const DesignSettings &)
{
}

void CustomControl::saveDesign(DesignSettings &) const
{
}

void CustomControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        return;
    QWidget::changeEvent(event);
}

} // namespace controls
