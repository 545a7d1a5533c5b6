/*
 * Tests comm::RS232Port over pseudo-terminal pairs. testsupport::mapPort binds a COM number to a
 * device path, CommOpen opens the port by that number, and CommConfigure sets the line. Input is
 * polled by calling CommRxCount, then reading RxCount and fetching bytes with CommRead, or it is
 * announced by readyRead. The tests cover which numbers open, exclusive and repeated opens, calls
 * on a closed port, raw 8-bit line settings, unchanged bytes, 100-byte batches, notice behaviour,
 * hang-ups that must not burn CPU, and devices that are not terminals.
 */
#include "link/rs232_port.h"
#include "support/cpu_time.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using comm::RS232Port;
using testsupport::PtyPair;

namespace {

// Waits (pumping events) until the port reports `count` waiting bytes.
bool waitForWaiting(RS232Port &port, int count)
{
    // CommRxCount is called before each RxCount read, the order every test in this file uses; the
    // wait gives up after 2000 ms.
    return QTest::qWaitFor([&] {
        port.CommRxCount();
        return port.RxCount() >= count;
    }, 2000);
}

// Opens the pty's slave as COM<n> and configures the line.
bool openConfigured(RS232Port &port, const PtyPair &pty, int n)
{
    // The number must be mapped before CommOpen looks it up; the line is then set to 9600 baud, 8
    // data bits.
    testsupport::mapPort(n, pty.slavePath());
    return port.CommOpen(QString::number(n)) && port.CommConfigure(9600, 8);
}

// The descriptors this process holds open.
int openDescriptors()
{
    // System is needed to list the descriptor links whose targets, such as sockets and pipes, are
    // not regular files.
    return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size());
}

// The descriptor of this process that has `path` open, or -1.
int descriptorFor(const QString &path)
{
    const QDir fds("/proc/self/fd");
    for (const QString &name : fds.entryList(QDir::Files | QDir::System)) {
        // Each entry is named by its descriptor number and links to what that descriptor has open.
        if (QFile::symLinkTarget(fds.filePath(name)) == path)
            return name.toInt();
    }
    return -1;
}

// True when the process used little CPU while events ran for a while.
bool staysIdle(double *cpuSeconds)
{
    const double before = testsupport::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(300);
    *cpuSeconds = testsupport::processCpuSeconds() - before;
    // Allows 10% of wall time plus 0.02 s, for example 0.03 + 0.02 = 0.05 s of CPU over a 300 ms
    // wait.
    return *cpuSeconds < 0.1 * static_cast<double>(wall.elapsed()) / 1000.0 + 0.02;
}

} // namespace

class TestRS232Port : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests so port mappings do not touch real user settings.
    void initTestCase() { testsupport::isolateUserSettings(); }

    void opensOnlyValidExistingPorts_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<bool>("opens");
        QTest::newRow("mapped COM3") << "3" << true << true;
        QTest::newRow("mapped COM12") << "12" << true << true;
        QTest::newRow("COM15 mapped") << "15" << true << true;
        QTest::newRow("COM0") << "0" << false << false;
        QTest::newRow("COM16") << "16" << false << false;
        // These numbers lie outside the accepted range, so they are refused even though a real
        // terminal is mapped.
        QTest::newRow("COM0 mapped") << "0" << true << false;
        QTest::newRow("COM16 mapped") << "16" << true << false;
        QTest::newRow("COM-1 mapped") << "-1" << true << false;
        // "abc" converts to 0, so the body maps 0 to the missing path.
        QTest::newRow("not a number") << "abc" << false << false;
        QTest::newRow("device missing") << "5" << false << false;
    }
    void opensOnlyValidExistingPorts()
    {
        QFETCH(QString, number);
        QFETCH(bool, mapped);
        QFETCH(bool, opens);
        PtyPair pty;
        // Rows that are not mapped still bind the number to a missing path, so a mapping from an
        // earlier row cannot make them open.
        testsupport::mapPort(number.toInt(), mapped ? pty.slavePath() : "/dev/does-not-exist");
        RS232Port port;
        QCOMPARE(port.CommOpen(number), opens);
        QCOMPARE(port.isOpen(), opens);
        port.CommClose();
        QVERIFY(!port.isOpen());
        port.CommClose(); // a second close does nothing
    }

    void openIsExclusive()
    {
        PtyPair pty;
        testsupport::mapPort(3, pty.slavePath());
        RS232Port first, second;
        QVERIFY(first.CommOpen("3"));
        // While first holds the device, a second port cannot open it; once first closes, second
        // can.
        QVERIFY(!second.CommOpen("3"));
        QVERIFY(!second.isOpen());
        first.CommClose();
        QVERIFY(second.CommOpen("3"));
    }

    void harmlessWithoutPort()
    {
        // A port that was never opened ignores close, count, read and write, and configure reports
        // failure.
        RS232Port port;
        port.CommClose();
        port.CommRxCount();
        QCOMPARE(port.RxCount(), 0);
        char buf[8];
        QCOMPARE(port.CommRead(buf, 8), 0);
        port.CommWrite("\xFC", 1);
        QVERIFY(!port.CommConfigure(9600, 8));
    }

    void configureSetsLineAndDiscardsQueues()
    {
        PtyPair pty;
        testsupport::mapPort(3, pty.slavePath());
        RS232Port port;
        QVERIFY(port.CommOpen("3"));
        // 20 bytes wait before configuring; afterwards the count is 0, so configuring discards
        // pending input.
        pty.writeMaster(QByteArray(20, 'x'));
        QVERIFY(waitForWaiting(port, 20));
        QVERIFY(port.CommConfigure(9600, 8));
        port.CommRxCount();
        QCOMPARE(port.RxCount(), 0);

        // Read through the test's own slave descriptor: 9600 baud both ways, 8 data bits, no
        // parity, one stop bit, no echo, canonical mode or signals, no software flow control or
        // CR/LF changes, and no output processing.
        termios t{};
        QCOMPARE(tcgetattr(pty.slaveFd(), &t), 0);
        QCOMPARE(cfgetospeed(&t), speed_t(B9600));
        QCOMPARE(cfgetispeed(&t), speed_t(B9600));
        QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
        QVERIFY(!(t.c_cflag & PARENB));
        QVERIFY(!(t.c_cflag & CSTOPB));
        QVERIFY(!(t.c_lflag & (ECHO | ICANON | ISIG)));
        QVERIFY(!(t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR)));
        QVERIFY(!(t.c_oflag & OPOST));
    }

    // A port another program set to hardware flow control keeps it.
    void configureKeepsHardwareFlowControl_data()
    {
        QTest::addColumn<bool>("rtscts");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void configureKeepsHardwareFlowControl()
    {
        QFETCH(bool, rtscts);
        PtyPair pty;
        termios t{};
        tcgetattr(pty.slaveFd(), &t);
        // The flag is set or cleared before the port opens; if the driver drops the change, the
        // test is skipped.
        if (rtscts)
            t.c_cflag |= CRTSCTS;
        else
            t.c_cflag &= ~tcflag_t(CRTSCTS);
        QCOMPARE(tcsetattr(pty.slaveFd(), TCSANOW, &t), 0);
        tcgetattr(pty.slaveFd(), &t);
        if (bool(t.c_cflag & CRTSCTS) != rtscts)
            QSKIP("this terminal driver does not keep CRTSCTS");

        RS232Port port;
        QVERIFY(openConfigured(port, pty, 4));
        tcgetattr(pty.slaveFd(), &t);
        // Configuring leaves hardware flow control as it found it.
        QCOMPARE(bool(t.c_cflag & CRTSCTS), rtscts);
    }

    // Every byte value crosses the line unchanged in both directions, and
    // nothing is echoed back.
    void bytesTravelUnchanged()
    {
        PtyPair pty;
        RS232Port port;
        QVERIFY(openConfigured(port, pty, 3));

        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        pty.writeMaster(all);
        QByteArray got;
        QVERIFY(QTest::qWaitFor([&] {
            port.CommRxCount();
            char buf[100];
            // RxCount never exceeds 100 per poll (see readsAtMostHundredPerPoll), so the 100-byte
            // buffer always fits.
            got.append(buf, port.CommRead(buf, port.RxCount()));
            return got.size() >= all.size();
        }, 3000));
        QCOMPARE(got, all);
        // One byte is asked for with a short wait; getting nothing back shows no echo.
        QCOMPARE(pty.readMaster(1, 100), QByteArray()); // no echo

        // Writes in 6-byte chunks; the last starts at 252 and holds 256 - 252 = 4 bytes.
        for (int i = 0; i < all.size(); i += 6)
            port.CommWrite(all.constData() + i, static_cast<int>(qMin<qsizetype>(6, all.size() - i)));
        QCOMPARE(pty.readMaster(static_cast<int>(all.size()), 3000), all);
    }

    void readsAtMostHundredPerPoll()
    {
        PtyPair pty;
        RS232Port port;
        QVERIFY(openConfigured(port, pty, 3));
        QByteArray sent;
        for (int i = 0; i < 250; ++i)
            sent.append(static_cast<char>(i));
        pty.writeMaster(sent);
        // All 250 bytes were sent, but the first count stops at exactly 100.
        QVERIFY(QTest::qWaitFor([&] {
            port.CommRxCount();
            return port.RxCount() == 100;
        }, 2000));
        // Wait until the driver holds all 250 so the split is exact.
        QTest::qWait(50);
        QByteArray got;
        QList<int> batches;
        char buf[500];
        // Four polls give 100, 100 and 50 bytes, then 0 once the queue is empty; the 500-byte
        // buffer exceeds any batch.
        for (int poll = 0; poll < 4; ++poll) {
            port.CommRxCount();
            const int n = port.CommRead(buf, port.RxCount());
            batches << n;
            got.append(buf, n);
        }
        QCOMPARE(batches, (QList<int>{100, 100, 50, 0}));
        QCOMPARE(got, sent);
    }

    void signalsArrivalOnceUntilRead()
    {
        PtyPair pty;
        RS232Port port;
        QVERIFY(openConfigured(port, pty, 3));
        QSignalSpy ready(&port, &RS232Port::readyRead);
        pty.writeMaster("\x33");
        QVERIFY(ready.wait(1000));
        QTest::qWait(50);
        // An unread byte brings one signal, not a repeat, within 50 ms; after the read, a new byte
        // brings another.
        QCOMPARE(ready.count(), 1);
        char buf[4];
        QCOMPARE(port.CommRead(buf, 4), 1);
        pty.writeMaster("\x34");
        QVERIFY(ready.wait(1000));
    }

    // A notice answered by a read keeps the notices coming: bytes left over
    // by a short read, and bytes arriving later, each bring one.
    void answeredNoticesKeepComing()
    {
        PtyPair pty;
        RS232Port port;
        QVERIFY(openConfigured(port, pty, 3));
        QByteArray got;
        // The handler reads just one byte per notice, so the three bytes need three notices.
        QObject::connect(&port, &RS232Port::readyRead, [&] {
            char b;
            if (port.CommRead(&b, 1) == 1)
                got.append(b);
        });
        pty.writeMaster("\x31\x32\x33");
        QVERIFY(QTest::qWaitFor([&] { return got.size() == 3; }, 1000));
        pty.writeMaster("\x34");
        QVERIFY(QTest::qWaitFor([&] { return got.size() == 4; }, 1000));
        QCOMPARE(got, QByteArray("1234"));
    }

    // When the device goes away the port stops reading it: no spinning, no
    // crash, and reads return nothing.
    void hangUpNeitherSpinsNorCrashes()
    {
        PtyPair pty;
        // The test closes its own slave descriptor first, so after the open only the port holds
        // the slave.
        pty.closeSlave();
        RS232Port port;
        QVERIFY(openConfigured(port, pty, 3));
        pty.hangUp();
        const double before = testsupport::processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(300);
        const double cpu = testsupport::processCpuSeconds() - before;
        // The same CPU limit that staysIdle applies.
        QVERIFY2(cpu < 0.1 * static_cast<double>(wall.elapsed()) / 1000.0 + 0.02,
                 qPrintable(QString("cpu %1 s").arg(cpu)));
        port.CommRxCount();
        char buf[8];
        QCOMPARE(port.CommRead(buf, 8), 0);
        port.CommWrite("\xFC", 1);
        port.CommClose();
        QVERIFY(!port.isOpen());
    }

    // Only a terminal opens: anything else would read as always readable.
    void refusesWhatIsNoTerminal_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("empty regular file") << "file";
        QTest::newRow("/dev/null") << "/dev/null";
        QTest::newRow("/dev/zero") << "/dev/zero";
    }
    void refusesWhatIsNoTerminal()
    {
        QFETCH(QString, device);
        QTemporaryDir dir;
        if (device == "file") {
            // The "file" row is replaced by an empty file created in the temporary directory.
            device = dir.filePath("port");
            QFile f(device);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        testsupport::mapPort(3, device);
        const int before = openDescriptors();
        RS232Port port;
        QVERIFY(!port.CommOpen("3"));
        QVERIFY(!port.isOpen());
        // A refused open leaves no descriptor behind.
        QCOMPARE(openDescriptors(), before);
    }

    // Opening again closes the port first: its descriptor and its lock go.
    void openAgainClosesFirst()
    {
        PtyPair a, b;
        testsupport::mapPort(3, a.slavePath());
        testsupport::mapPort(4, b.slavePath());
        RS232Port port;
        QVERIFY(port.CommOpen("3"));
        const int withOne = openDescriptors();
        QVERIFY(port.CommOpen("4"));
        QCOMPARE(port.devicePath(), b.slavePath());
        // Moving to COM4 keeps the descriptor count, so the descriptor for COM3 was closed; other
        // opening COM3 shows its lock is released too.
        QCOMPARE(openDescriptors(), withOne);
        RS232Port other;
        QVERIFY(other.CommOpen("3"));

        // A failed open leaves no port open either.
        QVERIFY(!port.CommOpen("16"));
        QVERIFY(!port.isOpen());
        QVERIFY(other.CommOpen("4"));
    }

    // A device whose queue can no longer be counted is gone: the port stops
    // reading it instead of spinning on it.
    void uncountableQueueIsAHangUp()
    {
        PtyPair pty;
        pty.closeSlave();
        RS232Port port;
        QVERIFY(openConfigured(port, pty, 3));
        // The device under the open port turns into one that is always
        // readable and has no queue.
        const int fd = descriptorFor(pty.slavePath());
        QVERIFY(fd >= 0);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        // dup2 swaps /dev/null in under the port's own descriptor number without the port knowing;
        // the extra descriptor is closed right after.
        QVERIFY(::dup2(null, fd) == fd);
        ::close(null);

        double cpu = 0;
        QVERIFY2(staysIdle(&cpu), qPrintable(QString("cpu %1 s").arg(cpu)));
        port.CommRxCount();
        QCOMPARE(port.RxCount(), 0);
        char buf[8];
        QCOMPARE(port.CommRead(buf, 8), 0);
        // The process must stay idle both before and after a read on the swapped descriptor.
        QVERIFY2(staysIdle(&cpu), qPrintable(QString("cpu %1 s after a read").arg(cpu)));
        port.CommClose();
    }
};


// No widgets are used here, so no GUI application is created.
QTEST_GUILESS_MAIN(TestRS232Port)
#include "tst_rs232_port.moc"
