#pragma once

#include <QWidget>

namespace console_large {

// The large console's main window. It holds every fader, switch and selector
// of the large processor model.
class MainFrm_Big : public QWidget
{
    Q_OBJECT
public:
    explicit MainFrm_Big(QWidget *parent = nullptr);
};

} // namespace console_large
