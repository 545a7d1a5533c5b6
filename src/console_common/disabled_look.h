#pragma once

class QWidget;

namespace console {

// A console disables its window while an operation runs, and no control may
// change its look meanwhile: the widget's disabled colours become its active
// ones. Call it again after changing the widget's palette.
void keepLookWhenDisabled(QWidget *widget);

// Qt repaints every widget of a window that is enabled or disabled. For the
// widgets under root (root included) that look the same either way (text
// labels, pictures and custom controls whose disabled colours are their
// active ones) that repaint is skipped; scroll bars, text boxes and labels
// showing a picture still turn grey and so still repaint. Widgets created
// later repaint as usual.
void skipSteadyRepaints(QWidget *root);

} // namespace console
