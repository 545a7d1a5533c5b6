#include "mock_processor/pty_pair.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace mock {

namespace {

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
    tio.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&tio, B9600);
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

bool openRawPty(PtyPair &pty)
{
    closePty(pty);
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return false;
    if (!makeRaw(slave) || !setFlags(master, O_NONBLOCK, FD_CLOEXEC) || !setFlags(slave, 0, FD_CLOEXEC)) {
        ::close(master);
        ::close(slave);
        return false;
    }
    pty.master = master;
    pty.slave = slave;
    pty.slavePath = QString::fromLocal8Bit(name);
    return true;
}

void closePty(PtyPair &pty)
{
    if (pty.master >= 0)
        ::close(pty.master);
    if (pty.slave >= 0)
        ::close(pty.slave);
    pty = PtyPair();
}

} // namespace mock
