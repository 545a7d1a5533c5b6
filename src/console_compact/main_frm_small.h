#pragma once

#include "console_common/console_window.h"

namespace comm { class RS232Port; }

namespace console_compact {

// The compact console's main window: the compact model's design on the
// shared console window, its load in the compact model's order. Nothing in
// the program opens it; it works as a complete console when shown.
class MainFrm_Small : public console::ConsoleWindow
{
    Q_OBJECT
public:
    // The console's index in the registry of console windows (the large
    // console is 1).
    static constexpr int kConsoleModel = 2;

    // The window on the given serial port and link (tests); the program's
    // window owns its port and uses the compact model's link.
    explicit MainFrm_Small(comm::RS232Port &port, const console::LinkModel &linkModel,
                           QWidget *parent = nullptr);
    explicit MainFrm_Small(QWidget *parent = nullptr);

private:
    void init();
};

} // namespace console_compact
