/*
 * Wraps Qt's event loop: one non-waiting pass, a nested loop that sleeps between events until
 * done() holds, and a plain thread sleep.
 */
#include "platform/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace platform {

void pumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void pumpUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void blockingSleep(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace platform
