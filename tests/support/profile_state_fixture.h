#pragma once

// Header only: the tests that use it link the console libraries.

#include "console_common/model_description.h"
#include "console_common/profile_import.h"
#include "console_common/profile_state.h"
#include "console_common/start_panel.h"

namespace testsupport {

// A console's state as its reset leaves the start panel (each spin's change
// handling run once: Min 0, Max 80, modes and group 0); tables, switches and
// volumes all 0.
inline console::ProfileState freshProfileState(const console::ModelDescription &m)
{
    console::ProfileState s(m);
    console::StartPanel panel(m.startPanel);
    for (int i = 0; i < panel.count(); ++i)
        if (panel.exists(i))
            panel.spinChange(i);
    console::readStartPanel(panel, s);
    return s;
}

} // namespace testsupport
