#include "support/pty_pair.h"

#include "platform/serial_device_paths.h"
#include "platform/services.h"
#include "platform/settings_store.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

PtyPair::PtyPair()
{
    char name[128] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    termios m{};
    ::tcgetattr(master_, &m);
    cfmakeraw(&m);
    ::tcsetattr(master_, TCSANOW, &m);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    slavePath_ = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    closeSlave();
    hangUp();
}

void PtyPair::writeMaster(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0)
            done += n;
        else
            ::usleep(1000);
    }
}

QByteArray PtyPair::readMaster(int count, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (master_ >= 0 && out.size() < count) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buf[256];
        const size_t want = qMin(sizeof buf, static_cast<size_t>(count - out.size()));
        const ssize_t n = ::read(master_, buf, want);
        if (n > 0)
            out.append(buf, static_cast<int>(n));
    }
    return out;
}

void PtyPair::hangUp()
{
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
}

void PtyPair::closeSlave()
{
    if (slave_ >= 0)
        ::close(slave_);
    slave_ = -1;
}

void mapPort(int port, const QString &devicePath)
{
    platform::settings().write(platform::settingsApplication(), QStringLiteral("Ports"),
                               QStringLiteral("COM%1").arg(port), devicePath);
}

} // namespace testsupport
