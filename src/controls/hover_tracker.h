#pragma once

namespace controls {

// Whether the pointer is over a widget, fed from the widget's own enter, move
// and leave events. It turns the stream of notices into single transitions, so
// that many moves inside give one "came in" and a repeated leave notice gives
// one "went out".
class HoverTracker
{
public:
    // The pointer is over the widget (an enter notice or a move inside it).
    // True only for the first notice since the pointer was last outside.
    bool pointerInside()
    {
        if (hovering_)
            return false;
        hovering_ = true;
        return true;
    }

    // The widget's leave notice. True only when the pointer had been inside.
    bool pointerLeft()
    {
        if (!hovering_)
            return false;
        hovering_ = false;
        return true;
    }

    bool hovering() const { return hovering_; }

private:
    bool hovering_ = false;
};

} // namespace controls
