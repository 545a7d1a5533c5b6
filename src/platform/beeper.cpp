/*
 * Sounds the system's default beep through the Qt application object.
 */
#include "platform/beeper.h"

#include <QApplication>

namespace platform {

void SystemBeeper::beep()
{
    QApplication::beep();
}

} // namespace platform
