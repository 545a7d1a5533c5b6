#include "link/rs232_port.h"

#include "platform/serial_device_paths.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace comm {

namespace {

speed_t speedFor(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

tcflag_t sizeFor(int dataBits)
{
    switch (static_cast<quint8>(dataBits)) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

// True when the device is gone: the other end hung up or the driver
// reports an error, so it will never deliver bytes again.
bool hungUp(int fd)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    return (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

RS232Port::RS232Port(QObject *parent)
    : QObject(parent),
      readNotifier_(new QSocketNotifier(QSocketNotifier::Read, this)),
      writeNotifier_(new QSocketNotifier(QSocketNotifier::Write, this))
{
    // The notifiers live as long as the port object and follow whichever
    // device is open, so closing from inside a notification is safe.
    connect(readNotifier_, &QSocketNotifier::activated, this, &RS232Port::onReadable);
    connect(writeNotifier_, &QSocketNotifier::activated, this, &RS232Port::onWritable);
}

RS232Port::~RS232Port()
{
    CommClose();
}

bool RS232Port::CommOpen(const QString &portNumber)
{
    // Opening again must not leak the open descriptor and its lock.
    CommClose();

    bool ok = false;
    const int number = portNumber.toInt(&ok);
    if (!ok || number < 1 || number > 15)
        return false;
    const QString path = platform::serialDevicePath(number);
    if (path.isEmpty())
        return false;

    const int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only a terminal is a serial line: a file or /dev/null would read as
    // forever readable and make the read notifier spin.
    if (!::isatty(fd)) {
        ::close(fd);
        return false;
    }
    // TIOCEXCL keeps other users from opening the device; it does not stop
    // root, but the advisory lock does, for every program that asks for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);

    fd_ = fd;
    path_ = path;
    hungUp_ = false;
    rxCount_ = 0;
    readNotifier_->setSocket(fd_);
    writeNotifier_->setSocket(fd_);
    readNotifier_->setEnabled(true);
    return true;
}

bool RS232Port::CommConfigure(int baudRate, int dataBits)
{
    if (fd_ < 0)
        return false;
    termios t{};
    if (::tcgetattr(fd_, &t) != 0)
        return false;

    const speed_t speed = speedFor(baudRate);
    if (speed == B0)
        return false;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
    t.c_cflag |= sizeFor(dataBits) | CREAD | CLOCAL;
    // Frames are binary: no echo, no line editing or signals, no CR/LF
    // translation and no XON/XOFF. CRTSCTS is left as it was.
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL
                                        | IXON | IXOFF | IXANY);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::tcsetattr(fd_, TCSANOW, &t) != 0)
        return false;

    ::tcflush(fd_, TCIOFLUSH);
    pendingOut_.clear();
    writeNotifier_->setEnabled(false);
    return true;
}

void RS232Port::stopNotifiers()
{
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
    readNotifier_->setSocket(-1);
    writeNotifier_->setSocket(-1);
}

void RS232Port::CommClose()
{
    if (fd_ < 0)
        return;
    stopNotifiers();
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    path_.clear();
    pendingOut_.clear();
    rxCount_ = 0;
}

void RS232Port::markHungUp()
{
    hungUp_ = true;
    readNotifier_->setEnabled(false);
}

void RS232Port::CommRxCount()
{
    int waiting = 0;
    if (fd_ >= 0 && !hungUp_ && ::ioctl(fd_, FIONREAD, &waiting) != 0)
        markHungUp();
    if (fd_ < 0 || hungUp_ || waiting < 0)
        waiting = 0;
    rxCount_ = waiting < kMaxRxCount ? waiting : kMaxRxCount;
}

int RS232Port::CommRead(char *buffer, int count)
{
    if (fd_ < 0 || count <= 0 || hungUp_)
        return 0;
    const ssize_t n = ::read(fd_, buffer, static_cast<size_t>(count));
    ++reads_;
    readNotifier_->setEnabled(true);
    return n > 0 ? static_cast<int>(n) : 0;
}

void RS232Port::CommWrite(const char *data, int count)
{
    if (fd_ < 0 || count <= 0)
        return;
    if (!pendingOut_.isEmpty()) {
        pendingOut_.append(data, count);
        return;
    }
    const ssize_t n = ::write(fd_, data, static_cast<size_t>(count));
    const int written = n > 0 ? static_cast<int>(n) : 0;
    if (written < count && (n >= 0 || errno == EAGAIN || errno == EINTR)) {
        // The driver's queue is full: keep the rest and send it as it drains.
        pendingOut_.append(data + written, count - written);
        writeNotifier_->setEnabled(true);
    }
}

void RS232Port::onWritable()
{
    if (fd_ < 0 || pendingOut_.isEmpty())
        return;
    const ssize_t n = ::write(fd_, pendingOut_.constData(), static_cast<size_t>(pendingOut_.size()));
    if (n > 0)
        pendingOut_.remove(0, static_cast<int>(n));
    else if (errno != EAGAIN && errno != EINTR)
        pendingOut_.clear();   // the device is gone; nothing will drain
    writeNotifier_->setEnabled(!pendingOut_.isEmpty());
}

void RS232Port::onReadable()
{
    if (fd_ < 0)
        return;
    int waiting = 0;
    const bool counted = ::ioctl(fd_, FIONREAD, &waiting) == 0;
    if (counted && waiting > 0) {
        const quint64 readsBefore = reads_;
        emit readyRead();
        // Unanswered, the level-triggered notifier would fire on every pass
        // of the event loop: one notice until the next read. Answered, it
        // stays on, since each switch off and on wakes the event loop again.
        if (reads_ == readsBefore && fd_ >= 0)
            readNotifier_->setEnabled(false);
        return;
    }
    if (!counted || hungUp(fd_)) {
        // The device vanished: stop reading it; the link's watchdog or reply
        // time-out reports the loss, and the next connect attempt opens anew.
        markHungUp();
    }
}

} // namespace comm
