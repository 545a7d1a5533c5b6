#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A window timer with the classic rules: switching on a timer that already
// runs leaves its countdown alone, while setting the interval restarts a
// running timer (and never starts a stopped one). QTimer::start() would
// restart on every switch-on, which breaks the watchdog.
class WindowTimer : public QObject
{
    Q_OBJECT
public:
    explicit WindowTimer(int intervalMs = 0, QObject *parent = nullptr);

    bool isEnabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);

signals:
    void tick();

private:
    QTimer timer_;
    int interval_;
};

} // namespace platform
