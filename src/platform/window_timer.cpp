/*
 * Wraps a QTimer whose interval is kept separately, so start and restart follow the window-timer
 * rules of the header.
 */
#include "platform/window_timer.h"

namespace platform {

WindowTimer::WindowTimer(int intervalMs, QObject *parent)
    : QObject(parent), interval_(intervalMs)
{
    // PreciseTimer keeps millisecond accuracy instead of letting Qt coarsen short intervals.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &WindowTimer::tick);
}

void WindowTimer::setEnabled(bool on)
{
    if (on) {
        // An active timer is left alone, so repeated switch-ons do not push its next tick back.
        if (!timer_.isActive())
            timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void WindowTimer::setInterval(int ms)
{
    interval_ = ms;
    // start() on an active QTimer restarts the countdown with the new interval; a stopped timer
    // only keeps the value for its next start.
    if (timer_.isActive())
        timer_.start(interval_);
}

} // namespace platform
