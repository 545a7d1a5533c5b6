#include "mock_processor/mock_processor.h"

#include <QTest>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using mock::MockProcessor;

namespace {

QByteArray frame(quint8 cmd, quint8 block, quint8 slot, quint8 address, quint8 value)
{
    const char bytes[] = {'\xCD', char(cmd), char(block), char(slot), char(address), char(value)};
    return QByteArray(bytes, 6);
}

QByteArray bytes(std::initializer_list<quint8> list)
{
    QByteArray out;
    for (quint8 b : list)
        out.append(char(b));
    return out;
}

// The console's end of the pty, opened the way a serial port would be.
class SlaveEnd
{
public:
    explicit SlaveEnd(const QString &path)
    {
        fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios tio{};
        if (fd_ >= 0 && ::tcgetattr(fd_, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(fd_, TCSANOW, &tio);
        }
    }
    ~SlaveEnd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool isOpen() const { return fd_ >= 0; }

    bool write(const QByteArray &data)
    {
        return ::write(fd_, data.constData(), size_t(data.size())) == data.size();
    }

    // Reads until `wanted` bytes came or `ms` passed.
    QByteArray read(int wanted, int ms)
    {
        QByteArray got;
        const qint64 deadline = MockProcessor::nowUs() + qint64(ms) * 1000;
        while (got.size() < wanted) {
            const qint64 left = deadline - MockProcessor::nowUs();
            if (left <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            const timespec timeout{time_t(left / 1000000), long(left % 1000000) * 1000};
            if (::ppoll(&p, 1, &timeout, nullptr) <= 0 || !(p.revents & POLLIN))
                continue;
            char buffer[256];
            const ssize_t n = ::read(fd_, buffer, size_t(wanted - got.size()));
            if (n > 0)
                got.append(buffer, int(n));
        }
        return got;
    }

    // Time from `sinceUs` (taken before the write, since a busy machine may
    // hold this thread up right after it) until the first byte arrives, in
    // µs; -1 when none comes within `ms`.
    qint64 microsecondsUntilByte(qint64 sinceUs, int ms)
    {
        return read(1, ms).isEmpty() ? -1 : MockProcessor::nowUs() - sinceUs;
    }

    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

struct Rig
{
    explicit Rig(quint8 model = MockProcessor::LargeModelId) : processor(model)
    {
        if (processor.start())
            slave = std::make_unique<SlaveEnd>(processor.devicePath());
    }
    bool ready() const { return slave && slave->isOpen(); }

    // Sends a frame and returns what came back within `ms`.
    QByteArray ask(const QByteArray &out, int ms = 1000, int wanted = 1)
    {
        slave->write(out);
        return slave->read(wanted, ms);
    }

    MockProcessor processor;
    std::unique_ptr<SlaveEnd> slave;
};

constexpr quint8 Ack = 0x33;
constexpr quint8 Heartbeat = 0xFC;
constexpr quint8 CmdStore = 0x00, CmdRead = 0x01, CmdSet = 0x02, CmdIdentify = 0xE2, CmdCommit = 0xEF;
constexpr quint8 BlockMusic = 0, BlockEff = 2, BlockStartMax = 5, BlockVolume = 6, BlockMute = 7,
                 BlockKeyShift = 11, BlockInputSelect = 12;

// How long a test waits to be sure that nothing comes.
constexpr int QuietMs = 150;

} // namespace

class TestMockProcessor : public QObject
{
    Q_OBJECT
private slots:
    void slaveIsRawDevice()
    {
        Rig rig;
        QVERIFY(rig.ready());
        QVERIFY(rig.processor.devicePath().startsWith("/dev/pts/"));
        // 0x0A would become 0D 0A on a cooked line, and an echo would come back.
        rig.processor.sendUnasked(bytes({0x0A, 0x0D}));
        QCOMPARE(rig.slave->read(3, QuietMs), bytes({0x0A, 0x0D}));
    }

    void identifyAnswersModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("identifyAnswer"); // -1: left at its default
        QTest::addColumn<int>("expected");
        QTest::newRow("large") << 0x82 << -1 << 0x82;
        QTest::newRow("compact") << 0x75 << -1 << 0x75;
        QTest::newRow("wrong model") << 0x82 << 0x75 << 0x75;
    }
    void identifyAnswersModel()
    {
        QFETCH(int, model);
        QFETCH(int, identifyAnswer);
        QFETCH(int, expected);
        Rig rig{quint8(model)};
        QVERIFY(rig.ready());
        if (identifyAnswer >= 0)
            rig.processor.setIdentifyAnswer(quint8(identifyAnswer));
        QCOMPARE(rig.ask(frame(CmdIdentify, 0, 0, 0, quint8(model))), bytes({quint8(expected)}));
    }

    void answersEachCommand_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("set music") << frame(CmdSet, BlockMusic, 0, 5, 20) << bytes({Ack});
        QTest::newRow("store effect") << frame(CmdStore, BlockEff, 22, 3, 7) << bytes({Ack});
        QTest::newRow("commit") << frame(CmdCommit, 0, 0, 0, 0) << bytes({Ack});
        QTest::newRow("set key shift") << frame(CmdSet, BlockKeyShift, 0, 0, 7) << bytes({5});
        QTest::newRow("read music") << frame(CmdRead, BlockMusic, 41, 5, 0) << bytes({0});
        QTest::newRow("read volume") << frame(CmdRead, BlockVolume, 0, 2, 0) << bytes({40});
        QTest::newRow("read start max") << frame(CmdRead, BlockStartMax, 0, 1, 0) << bytes({80});
        QTest::newRow("read input") << frame(CmdRead, BlockInputSelect, 0, 0, 0) << bytes({1});
        QTest::newRow("unknown command") << frame(0x07, 0, 0, 0, 0) << QByteArray();
        // 0xFC and 0xCD inside a frame are frame bytes: no echo, no new frame.
        QTest::newRow("sync and heartbeat inside a frame")
            << frame(CmdRead, 0xCD, 0xFC, 0xFC, 0xCD) << bytes({0});
    }
    void answersEachCommand()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        Rig rig;
        QVERIFY(rig.ready());
        QCOMPARE(rig.ask(request, QuietMs, 2), answer);
        QCOMPARE(rig.processor.frames().size(), 1);
        QCOMPARE(rig.processor.frames().at(0).bytes, request);
    }

    void storedAndLiveValues()
    {
        Rig rig;
        QVERIFY(rig.ready());
        MockProcessor &p = rig.processor;

        // A stored table cell comes back on a read of that cell only.
        QCOMPARE(rig.ask(frame(CmdStore, BlockMusic, 3, 5, 20)), bytes({Ack}));
        QCOMPARE(rig.ask(frame(CmdRead, BlockMusic, 3, 5, 0)), bytes({20}));
        QCOMPARE(rig.ask(frame(CmdRead, BlockMusic, 4, 5, 0)), bytes({0}));
        QCOMPARE(p.cell(BlockMusic, 3, 5), quint8(20));

        // A live table edit leaves the stored presets alone.
        QCOMPARE(rig.ask(frame(CmdSet, BlockMusic, 0, 5, 9)), bytes({Ack}));
        QCOMPARE(p.liveValue(BlockMusic, 5), quint8(9));
        QCOMPARE(rig.ask(frame(CmdRead, BlockMusic, 0, 5, 0)), bytes({0}));
        QCOMPARE(rig.ask(frame(CmdRead, BlockMusic, 3, 5, 0)), bytes({20}));

        // A single setting set live is what a later read returns.
        QCOMPARE(rig.ask(frame(CmdSet, BlockMute, 0, 0, 1)), bytes({Ack}));
        QCOMPARE(rig.ask(frame(CmdRead, BlockMute, 0, 0, 0)), bytes({1}));
        QCOMPARE(p.liveValue(BlockMute, 0), quint8(1));
        QCOMPARE(rig.ask(frame(CmdSet, BlockVolume, 0, 1, 66)), bytes({Ack}));
        QCOMPARE(rig.ask(frame(CmdRead, BlockVolume, 0, 1, 0)), bytes({66}));

        // Cells preset by a test; the key-shift answer is configurable.
        p.setCell(BlockEff, 41, 3, 77);
        QCOMPARE(rig.ask(frame(CmdRead, BlockEff, 41, 3, 0)), bytes({77}));
        p.setKeyShiftAnswer(Ack);
        QCOMPARE(rig.ask(frame(CmdSet, BlockKeyShift, 0, 0, 2)), bytes({Ack}));
        QCOMPARE(p.liveValue(BlockKeyShift, 0), quint8(2));
    }

    void recordsWhatArrives()
    {
        Rig rig;
        QVERIFY(rig.ready());
        QList<mock::ReceivedEntry> hooked;
        const qint64 before = MockProcessor::nowUs();
        // A heartbeat, a stray byte, a frame, and a frame split over two writes.
        QCOMPARE(rig.ask(bytes({Heartbeat, 0x41}) + frame(CmdRead, BlockMute, 0, 0, 0), 1000, 2),
                 bytes({Heartbeat, 0}));
        const QByteArray split = frame(CmdSet, BlockMusic, 0, 1, 2);
        rig.slave->write(split.left(2));
        QVERIFY(rig.slave->read(1, QuietMs).isEmpty());
        QCOMPARE(rig.ask(split.mid(2)), bytes({Ack}));
        const qint64 after = MockProcessor::nowUs();

        const QList<mock::ReceivedEntry> got = rig.processor.received();
        QCOMPARE(got.size(), 4);
        QCOMPARE(got.at(0).bytes, bytes({Heartbeat}));
        QCOMPARE(got.at(1).bytes, bytes({0x41}));
        QCOMPARE(got.at(2).bytes, frame(CmdRead, BlockMute, 0, 0, 0));
        QCOMPARE(got.at(3).bytes, split);
        for (int i = 0; i < got.size(); ++i) {
            QVERIFY(got.at(i).atUs >= before && got.at(i).atUs <= after);
            QVERIFY(i == 0 || got.at(i).atUs >= got.at(i - 1).atUs);
        }
        // The split frame counts from its last byte.
        QVERIFY(got.at(3).atUs - got.at(2).atUs >= QuietMs * 1000);
        QCOMPARE(rig.processor.heartbeatCount(), 1);
        QCOMPARE(rig.processor.frames().size(), 2);

        rig.processor.clearReceived();
        QVERIFY(rig.processor.received().isEmpty());
        QCOMPARE(rig.processor.heartbeatCount(), 0);
    }

    void receiveHookSeesEachEntry()
    {
        MockProcessor p;
        QList<QByteArray> seen;
        std::mutex seenMutex;
        p.setReceiveHook([&](const mock::ReceivedEntry &e) {
            std::lock_guard<std::mutex> lock(seenMutex);
            seen.append(e.bytes);
        });
        QVERIFY(p.start());
        SlaveEnd slave(p.devicePath());
        slave.write(bytes({Heartbeat}) + frame(CmdCommit, 0, 0, 0, 0));
        QCOMPARE(slave.read(2, 1000).size(), 2);
        p.stop(); // the hook has run by the time the service thread ends
        QCOMPARE(seen, QList<QByteArray>({bytes({Heartbeat}), frame(CmdCommit, 0, 0, 0, 0)}));
    }

    // Clearing the hook returns only once its running call has ended, so a
    // test may free what the hook writes to right after. The hook may use
    // the mock meanwhile, and may clear itself.
    void clearingTheHookWaitsForItsRunningCall()
    {
        Rig rig;
        QVERIFY(rig.ready());
        std::mutex gate;
        std::condition_variable opened;
        bool release = false;
        std::atomic<int> entered{0};
        std::atomic<bool> finished{false};
        rig.processor.setReceiveHook([&](const mock::ReceivedEntry &) {
            ++entered;
            std::unique_lock<std::mutex> lock(gate);
            opened.wait(lock, [&] { return release; });
            rig.processor.setCell(BlockMute, 0, 0, 1);   // the mock's lock is free meanwhile
            finished = true;
        });
        rig.slave->write(frame(0x55, 0, 0, 0, 0));   // a command without answer
        QTRY_COMPARE(entered.load(), 1);

        std::atomic<bool> cleared{false};
        std::thread clearer([&] {
            rig.processor.setReceiveHook({});
            cleared = true;
        });
        QTest::qWait(QuietMs);
        const bool clearedWhileRunning = cleared;
        {
            std::lock_guard<std::mutex> lock(gate);
            release = true;
        }
        opened.notify_all();
        clearer.join();
        QVERIFY(!clearedWhileRunning);
        QVERIFY(finished);
        QCOMPARE(rig.processor.cell(BlockMute, 0, 0), quint8(1));
        rig.slave->write(frame(0x55, 0, 0, 0, 0));
        QVERIFY(rig.processor.waitUntilReceived());
        QCOMPARE(entered.load(), 1);

        // From inside the hook, on the service thread, without waiting for itself.
        int calls = 0;
        rig.processor.setReceiveHook([&](const mock::ReceivedEntry &) {
            ++calls;
            rig.processor.setReceiveHook({});
        });
        rig.slave->write(frame(0x55, 0, 0, 0, 0) + frame(0x55, 0, 0, 0, 0));
        QVERIFY(rig.processor.waitUntilReceived());
        rig.slave->write(frame(0x55, 0, 0, 0, 0));
        QVERIFY(rig.processor.waitUntilReceived());
        QVERIFY(calls >= 1 && calls <= 2);   // both frames may be in one pass
        QCOMPARE(rig.processor.frames().size(), 5);
    }

    // What the slave side wrote is in the record, and has been through the
    // hook, as soon as it is asked for: no wait for the service thread.
    void recordHoldsWhatWasJustWritten_data()
    {
        QTest::addColumn<bool>("lineSimulation");
        QTest::newRow("at once") << false;
        QTest::newRow("9600-baud line") << true;
    }
    void recordHoldsWhatWasJustWritten()
    {
        QFETCH(bool, lineSimulation);
        Rig rig;
        QVERIFY(rig.ready());
        rig.processor.setLineSimulation(lineSimulation);
        std::atomic<int> hooked{0};
        rig.processor.setReceiveHook([&](const mock::ReceivedEntry &) { ++hooked; });
        const int rounds = lineSimulation ? 20 : 200;
        for (int i = 1; i <= rounds; ++i) {
            rig.slave->write(frame(0x55, 0, 0, 0, quint8(i)));
            QCOMPARE(rig.processor.frames().size(), i);
            rig.slave->write(bytes({0x41}));
            QVERIFY(rig.processor.waitUntilReceived());
            QCOMPARE(hooked.load(), 2 * i);
        }
        rig.slave->write(bytes({Heartbeat}));
        QCOMPARE(rig.processor.heartbeatCount(), 1);
        rig.slave->write(bytes({0x41}));
        rig.processor.clearReceived();
        QVERIFY(rig.processor.received().isEmpty());
        rig.processor.setReceiveHook({});
    }

    // Each fault silences exactly the answers it names.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        const QByteArray identify = frame(CmdIdentify, 0, 0, 0, 0x82);
        const QByteArray read = frame(CmdRead, BlockInputSelect, 0, 0, 0);
        const QByteArray set = frame(CmdSet, BlockMusic, 0, 5, 1);
        const QByteArray keyShift = frame(CmdSet, BlockKeyShift, 0, 0, 1);
        const QByteArray beat = bytes({Heartbeat});
        QTest::newRow("noecho: heartbeat") << "noecho" << beat << QByteArray();
        QTest::newRow("noecho: set") << "noecho" << set << bytes({Ack});
        QTest::newRow("noack: set") << "noack" << set << QByteArray();
        QTest::newRow("noack: store") << "noack" << frame(CmdStore, BlockMute, 0, 0, 1) << QByteArray();
        QTest::newRow("noack: commit") << "noack" << frame(CmdCommit, 0, 0, 0, 0) << QByteArray();
        QTest::newRow("noack: key shift") << "noack" << keyShift << QByteArray();
        QTest::newRow("noack: read") << "noack" << read << bytes({1});
        QTest::newRow("noack: heartbeat") << "noack" << beat << beat;
        QTest::newRow("noread: read") << "noread" << read << QByteArray();
        QTest::newRow("noread: identify") << "noread" << identify << QByteArray();
        QTest::newRow("noread: set") << "noread" << set << bytes({Ack});
        QTest::newRow("silent: heartbeat") << "silent" << beat << QByteArray();
        QTest::newRow("silent: identify") << "silent" << identify << QByteArray();
        QTest::newRow("silent: set") << "silent" << set << QByteArray();
    }
    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        Rig rig;
        QVERIFY(rig.ready());
        if (fault == "noecho")
            rig.processor.setEchoHeartbeat(false);
        else if (fault == "noack")
            rig.processor.setAcknowledge(false);
        else if (fault == "noread")
            rig.processor.setAnswerReads(false);
        else if (fault == "silent")
            rig.processor.setSilent(true);
        QCOMPARE(rig.ask(request, QuietMs, 2), answer);
        QCOMPARE(rig.processor.received().size(), 1); // heard, whatever the answer
    }

    void unaskedBytes()
    {
        Rig rig;
        QVERIFY(rig.ready());
        rig.processor.sendUnasked(bytes({0xFE}));
        QCOMPARE(rig.slave->read(1, 1000), bytes({0xFE}));
        rig.processor.sendUnasked(bytes({0x00, 0x99, 0xFE}));
        QCOMPARE(rig.slave->read(3, 1000), bytes({0x00, 0x99, 0xFE}));
    }

    // Without simulation answers come at once; with it, a read costs one
    // six-byte frame plus one answer byte on a 9600-baud line.
    void lineSimulationTiming()
    {
        Rig rig;
        QVERIFY(rig.ready());
        const QByteArray read = frame(CmdRead, BlockVolume, 0, 0, 0);
        qint64 fastest = 1000000;
        for (int i = 0; i < 5; ++i) {
            const qint64 written = MockProcessor::nowUs();
            rig.slave->write(read);
            fastest = std::min(fastest, rig.slave->microsecondsUntilByte(written, 1000));
        }
        QVERIFY2(fastest >= 0 && fastest < 5000, qPrintable(QString::number(fastest)));

        rig.processor.setLineSimulation(true);
        rig.processor.clearReceived();
        fastest = 1000000;
        for (int i = 0; i < 5; ++i) {
            const qint64 written = MockProcessor::nowUs();
            rig.slave->write(read);
            const qint64 us = rig.slave->microsecondsUntilByte(written, 1000);
            QVERIFY2(us >= 6500, qPrintable(QString::number(us)));
            fastest = std::min(fastest, us);
            // The frame counts as received six byte times after it was written at the earliest.
            const qint64 stamped = rig.processor.frames().last().atUs - written;
            QVERIFY2(stamped >= 6 * MockProcessor::ByteTimeNs / 1000, qPrintable(QString::number(stamped)));
        }
        // Not much slower either; the fastest, as a busy machine may wake
        // this thread late for any one of them.
        QVERIFY2(fastest < 50000, qPrintable(QString::number(fastest)));

        // Outgoing bytes leave one per byte time: ten bytes take ten byte times.
        const qint64 start = MockProcessor::nowUs();
        rig.processor.sendUnasked(QByteArray(10, '\x11'));
        QCOMPARE(rig.slave->read(10, 1000).size(), 10);
        const qint64 us = MockProcessor::nowUs() - start;
        QVERIFY2(us >= 10 * MockProcessor::ByteTimeNs / 1000 && us < 80000, qPrintable(QString::number(us)));
    }

    void replyAndEchoDelays()
    {
        Rig rig;
        QVERIFY(rig.ready());
        rig.processor.setReplyDelayMs(120);
        const qint64 start = MockProcessor::nowUs();
        rig.slave->write(frame(CmdIdentify, 0, 0, 0, 0x82) + bytes({Heartbeat}));
        // The echo overtakes the delayed answer.
        QCOMPARE(rig.slave->read(1, 1000), bytes({Heartbeat}));
        QVERIFY(MockProcessor::nowUs() - start < 100000);
        QCOMPARE(rig.slave->read(1, 1000), bytes({0x82}));
        QVERIFY(MockProcessor::nowUs() - start >= 120000);

        rig.processor.setReplyDelayMs(0);
        rig.processor.setEchoDelayMs(120);
        const qint64 again = MockProcessor::nowUs();
        rig.slave->write(bytes({Heartbeat}));
        QCOMPARE(rig.slave->read(1, 1000), bytes({Heartbeat}));
        QVERIFY(MockProcessor::nowUs() - again >= 120000);
    }

    void hangUpAndRestart()
    {
        Rig rig;
        QVERIFY(rig.ready());
        const QString oldPath = rig.processor.devicePath();
        rig.processor.hangUp();
        QVERIFY(!rig.processor.isRunning());
        QVERIFY(rig.processor.devicePath().isEmpty());

        pollfd p{rig.slave->fd(), POLLIN, 0};
        QCOMPARE(::poll(&p, 1, 1000), 1);
        QVERIFY(p.revents & POLLHUP);
        char byte;
        const ssize_t n = ::read(rig.slave->fd(), &byte, 1);
        QVERIFY(n == 0 || (n < 0 && errno == EIO));

        // A processor plugged in again: a new device that answers.
        rig.processor.setCell(BlockMute, 0, 0, 1);
        QVERIFY(rig.processor.restart());
        QVERIFY(rig.processor.devicePath() != oldPath); // the old one is still held open here
        SlaveEnd fresh(rig.processor.devicePath());
        QVERIFY(fresh.isOpen());
        fresh.write(frame(CmdRead, BlockMute, 0, 0, 0));
        QCOMPARE(fresh.read(1, 1000), bytes({1}));
    }
};

QTEST_GUILESS_MAIN(TestMockProcessor)
#include "tst_mock_processor.moc"
