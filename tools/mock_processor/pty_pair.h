#pragma once

#include <QByteArray>
#include <QString>

namespace mock {

// A pseudo-terminal whose master side plays the far end of a serial line.
// open() makes the slave raw (no echo, no newline translation, 9600 baud 8N1)
// before anyone learns its path; the master is non-blocking. Both
// descriptors stay open: holding the slave keeps the master from seeing a
// hang-up each time the console closes its port.
class PtyPair
{
public:
    PtyPair() = default;
    ~PtyPair();
    PtyPair(PtyPair &&other) noexcept;
    PtyPair &operator=(PtyPair &&other) noexcept;
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // A fresh pty in place of any open one; false (and nothing open) when the
    // system has none to give.
    bool open();
    void close();

    bool isOpen() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }
    int slaveFd() const { return slave_; }

    // Writes every byte on the master, waiting while the pty is full.
    void writeMaster(const QByteArray &bytes);
    // Reads from the master until `count` bytes came or the time is up.
    QByteArray readMaster(int count, int timeoutMs);
    // Closes the master: the device is gone for whoever holds the slave.
    void hangUp();
    // Closes this object's own slave descriptor (the device stays).
    void closeSlave();

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
};

} // namespace mock
