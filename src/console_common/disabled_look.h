#pragma once

class QWidget;

namespace console {

// A console disables its window while an operation runs, and no control may
// change its look meanwhile: the widget's disabled colours become its active
// ones. Call it again after changing the widget's palette.
void keepLookWhenDisabled(QWidget *widget);

} // namespace console
