/*
 * Owns one pseudo-terminal. open() gets a pair from openpty, makes the slave raw at 9600 baud,
 * adds non-blocking to the master and close-on-exec to both, and only then records the descriptors
 * and slave path. writeMaster and readMaster move bytes on the master side. hangUp and closeSlave
 * each close one end; close() does both and forgets the path. Moves hand over the descriptors and
 * leave the source at -1, so each descriptor is closed only once.
 */
#include "mock_processor/pty_pair.h"

#include <QElapsedTimer>

#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace mock {

namespace {

// ORs the flags into the existing status and descriptor flags rather than replacing them; false if
// any of the four fcntl calls fails.
bool setFlags(int fd, int statusFlags, int fdFlags)
{
    const int status = ::fcntl(fd, F_GETFL);
    const int descriptor = ::fcntl(fd, F_GETFD);
    return status >= 0 && descriptor >= 0 && ::fcntl(fd, F_SETFL, status | statusFlags) == 0
           && ::fcntl(fd, F_SETFD, descriptor | fdFlags) == 0;
}

bool makeRaw(int fd)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    // CLOCAL ignores modem control lines and CREAD enables the receiver; cfmakeraw sets neither.
    tio.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&tio, B9600);
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

PtyPair::~PtyPair()
{
    close();
}

PtyPair::PtyPair(PtyPair &&other) noexcept
    : master_(std::exchange(other.master_, -1)),
      slave_(std::exchange(other.slave_, -1)),
      slavePath_(std::exchange(other.slavePath_, QString()))
{
}

PtyPair &PtyPair::operator=(PtyPair &&other) noexcept
{
    if (this != &other) {
        close();
        master_ = std::exchange(other.master_, -1);
        slave_ = std::exchange(other.slave_, -1);
        slavePath_ = std::exchange(other.slavePath_, QString());
    }
    return *this;
}

bool PtyPair::open()
{
    // Closing first means a failed open leaves nothing open.
    close();
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return false;
    // On failure both new descriptors are closed and the members stay at -1 from close().
    if (!makeRaw(slave) || !setFlags(master, O_NONBLOCK, FD_CLOEXEC) || !setFlags(slave, 0, FD_CLOEXEC)) {
        ::close(master);
        ::close(slave);
        return false;
    }
    master_ = master;
    slave_ = slave;
    slavePath_ = QString::fromLocal8Bit(name);
    return true;
}

void PtyPair::close()
{
    hangUp();
    closeSlave();
    slavePath_.clear();
}

void PtyPair::writeMaster(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else {
            // A full pty makes write fail; waiting up to 10 ms for room before retrying keeps the
            // loop from spinning.
            pollfd p{master_, POLLOUT, 0};
            ::poll(&p, 1, 10);
        }
    }
}

QByteArray PtyPair::readMaster(int count, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // The limit counts from entry, each poll waits only for the time left, and each read asks only
    // for the bytes still missing, so at most count bytes return: asking for 6 when 4 are waiting
    // takes those 4, then waits for 2 more.
    while (master_ >= 0 && out.size() < count) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd p{master_, POLLIN, 0};
        // A timeout or failed poll just loops back, where the elapsed check ends the wait.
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

} // namespace mock
