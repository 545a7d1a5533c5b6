#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace comm {

// The program's thin layer over one serial port: open by number (COM1 to
// COM15, mapped to device paths by the platform), configure, count and read
// waiting bytes without ever blocking, write without waiting, close.
//
// Built on POSIX termios rather than QSerialPort: the port's hardware flow
// control must stay as the system had it (QSerialPort imposes its own at
// open), the waiting count must be the driver's real input queue (FIONREAD;
// QSerialPort only counts what its event loop has already copied), and
// writes must reach the line at once, not when the event loop next runs.
class RS232Port : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxRxCount = 100;

    explicit RS232Port(QObject *parent = nullptr);
    ~RS232Port() override;

    // Opens port "1".."15" for reading and writing, exclusively (a second
    // open of the same device fails, for every user), only if it exists and
    // is a terminal. A port this object holds open is closed first.
    bool CommOpen(const QString &portNumber);
    // 9600 baud, 8 data bits, no parity, one stop bit; bytes travel
    // unchanged (no echo, no translation, no software flow control);
    // hardware flow control stays as the port had it; both queues are
    // discarded. False when the line settings cannot be read or written.
    bool CommConfigure(int baudRate, int dataBits);
    void CommClose();
    // RxCount := bytes waiting in the input queue, at most 100; 0 when no
    // port is open. A queue that cannot be counted means the device is
    // gone: the port reads nothing more until it is opened again.
    void CommRxCount();
    int RxCount() const { return rxCount_; }
    // Queues the bytes and returns at once; they go out in order.
    void CommWrite(const char *data, int count);
    // Copies at most count waiting bytes and returns their number at once.
    int CommRead(char *buffer, int count);

    bool isOpen() const { return fd_ >= 0; }
    // The device path of the open port (empty when none is open).
    QString devicePath() const { return path_; }

signals:
    // Bytes have arrived. Raised once until the next read, so a consumer
    // that leaves bytes waiting is not called again and again.
    void readyRead();

private:
    void onReadable();
    void onWritable();
    void stopNotifiers();
    void markHungUp();

    int fd_ = -1;
    int rxCount_ = 0;
    QString path_;
    QByteArray pendingOut_;
    QSocketNotifier *readNotifier_ = nullptr;
    QSocketNotifier *writeNotifier_ = nullptr;
    bool hungUp_ = false;
    quint64 reads_ = 0;   // reads so far, to tell whether a notice was answered
};

} // namespace comm
