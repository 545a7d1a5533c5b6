#pragma once

class QWidget;

namespace console {

// A console disables its window while an operation runs, and no control may
// change its look meanwhile: the widget's disabled colours become its active
// ones. Call it again after changing the widget's palette.
void keepLookWhenDisabled(QWidget *widget);

// Qt repaints every widget of a window that is enabled or disabled. Under
// root, that repaint is skipped for the widgets that look the same either
// way: root itself (a console window draws its own background), the picture
// boxes (their own colours) and text labels whose disabled colours are their
// active ones; the custom controls skip it themselves. Scroll bars, text
// boxes and labels showing a picture still turn grey and so still repaint.
// Widgets created later repaint as usual.
void skipSteadyRepaints(QWidget *root);

} // namespace console
