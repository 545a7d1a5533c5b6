#include "controls/custom_control.h"

#include "controls/design_settings.h"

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

} // namespace controls
