#pragma once

#include <QScrollBar>

namespace console {

// A spin of the start settings panel: a standard vertical scroll bar
// stepping by 1 (its lower arrow raises the value), which looks the same
// while its window is disabled.
class StartSpin : public QScrollBar
{
    Q_OBJECT
public:
    explicit StartSpin(QWidget *parent = nullptr);
};

} // namespace console
