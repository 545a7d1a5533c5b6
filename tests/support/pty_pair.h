#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// A pseudo-terminal whose master side plays the far end of a serial line.
// Both sides start raw, so bytes pass unchanged.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }
    int slaveFd() const { return slave_; }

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

// Maps port number `port` (COM<port>) to a device path in the per-user settings.
void mapPort(int port, const QString &devicePath);

} // namespace testsupport
