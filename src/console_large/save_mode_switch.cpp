/*
 * Wires Check1's Click through the window. A missing Check1 is skipped; otherwise the value is
 * flipped first, and its new state goes out as 1 or 0 on BlockSaveMode.
 */
#include "console_large/save_mode_switch.h"

#include "console_common/console_window.h"
#include "console_common/protocol.h"
#include "controls/option_button_ex.h"

namespace console_large {

void connectSaveMode(console::ConsoleWindow &window)
{
    controls::C_OptionEx *check = window.Check1();
    if (!check)
        return;
    // With the window as context, Qt drops this connection once the window is destroyed.
    QObject::connect(check, &controls::C_OptionEx::Click, &window, [&window, check] {
        check->setValue(!check->value());
        if (window.engine().isConnected())
            window.engine().set(console::BlockSaveMode, 0, 0, check->value() ? 1 : 0);
    });
}

} // namespace console_large
