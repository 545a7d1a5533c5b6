#pragma once

class QMouseEvent;
class QWidget;

namespace controls {

// A click as users know it from push controls: the left button pressed on the
// control and released while the pointer is still over it.
class ClickGesture
{
public:
    // A press on the control; clickable says whether the control takes clicks
    // at all just now.
    void press(const QMouseEvent &event, bool clickable);
    // A release; true when it completes a click on the widget.
    bool release(const QMouseEvent &event, const QWidget &widget);

private:
    bool armed_ = false;
};

} // namespace controls
