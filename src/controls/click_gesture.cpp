/*
 * A left press arms the gesture if the control is clickable; a left release over the widget then
 * completes the click.
 */
#include "controls/click_gesture.h"

#include <QMouseEvent>
#include <QWidget>

namespace controls {

void ClickGesture::press(const QMouseEvent &event, bool clickable)
{
    if (event.button() == Qt::LeftButton)
        armed_ = clickable;
}

bool ClickGesture::release(const QMouseEvent &event, const QWidget &widget)
{
    if (event.button() != Qt::LeftButton || !armed_)
        return false;
    // Disarmed whether or not the release lands inside, so one press gives at most one click.
    armed_ = false;
    return widget.rect().contains(event.position().toPoint());
}

} // namespace controls
