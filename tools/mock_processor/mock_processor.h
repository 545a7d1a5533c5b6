#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace mock {

// One thing the processor received, in arrival order: a six-byte command
// frame, a single heartbeat byte 0xFC, or one stray byte (a byte outside a
// frame that is neither 0xCD nor 0xFC).
struct ReceivedEntry
{
    // When its last byte arrived (with line simulation: when the simulated
    // line delivered it), steady_clock in microseconds, see MockProcessor::nowUs().
    qint64 atUs = 0;
    QByteArray bytes;
};

// A karaoke effects processor on the master side of a pseudo-terminal.
//
// The console opens devicePath() as its serial port. The mock answers on its
// own service thread, so it keeps its timing while the caller's thread is
// blocked; where the process may, that thread runs at real-time priority, so
// a busy host delays neither its answers nor its time stamps. Every public
// method is thread-safe.
//
// Protocol: 0xCD outside a frame starts a six-byte frame
// (CD cmd block slot address value) whose next five bytes belong to it
// whatever their values; 0xFC outside a frame is a heartbeat and is echoed.
// Answers: CmdIdentify (0xE2) -> the identify answer (the model byte);
// CmdRead (0x01) -> the stored cell; CmdStore (0x00), CmdSet (0x02) and
// CmdCommit (0xEF) -> 0x33, except CmdSet on the key-shift block (11), which
// gets the key-shift answer byte. Other commands get no answer. What is
// stored and what is live: see ProcessorMemory.
class MockProcessor
{
public:
    static constexpr quint8 LargeModelId = 0x82;
    static constexpr quint8 CompactModelId = 0x75;
    // One byte on the line: 10 bits at 9600 baud.
    static constexpr qint64 ByteTimeNs = 1041667;

    explicit MockProcessor(quint8 modelId = LargeModelId);
    ~MockProcessor();
    MockProcessor(const MockProcessor &) = delete;
    MockProcessor &operator=(const MockProcessor &) = delete;

    // Opens a fresh pty and starts answering; false when no pty could be had.
    // Starting a running mock does nothing and returns true.
    bool start();
    // Stops answering and closes the pty (the slave side sees a hang-up).
    // Settings, cells and the received list are kept.
    void stop();
    bool isRunning() const;
    // The slave device, e.g. "/dev/pts/5"; empty while not running.
    QString devicePath() const;
    quint8 modelId() const;

    // Faults and answers.
    void setIdentifyAnswer(quint8 value); // default: the model byte
    void setKeyShiftAnswer(quint8 value); // default: 5
    void setEchoHeartbeat(bool on);       // default: true
    void setAcknowledge(bool on);         // false: no answer to Set, Store, Commit
    void setAnswerReads(bool on);         // false: no answer to Read and Identify
    void setSilent(bool on);              // true: no answer and no echo at all
    void setReplyDelayMs(int ms);         // every answer to a frame comes this late
    void setEchoDelayMs(int ms);          // heartbeat echoes come this late
    // true: bytes take 10 bits at 9600 baud on the line, both ways.
    void setLineSimulation(bool on);
    // Sends bytes unasked (e.g. 0xFE, or garbage), after the bytes already queued.
    void sendUnasked(const QByteArray &bytes);
    // The device goes away: the same as stop(), named for what a test means.
    void hangUp();
    // stop() then start(): a fresh pty with a new path.
    bool restart();

    // The processor's memory.
    void setCell(quint8 block, quint8 slot, quint8 address, quint8 value);
    quint8 cell(quint8 block, quint8 slot, quint8 address) const;
    quint8 liveValue(quint8 block, quint8 address) const;

    // What arrived. Each of these first waits (see waitUntilReceived) until
    // every byte written to the device before the call is recorded, so a
    // count taken right after the console wrote includes what it wrote.
    QList<ReceivedEntry> received() const;
    QList<ReceivedEntry> frames() const; // only the six-byte frames
    int heartbeatCount() const;
    void clearReceived();
    // Returns once every byte written to the device before the call has
    // been received, recorded and handed to the hook (with line simulation:
    // once the simulated line delivered it); false when that took longer
    // than timeoutMs. Returns at once while stopped, and on the service
    // thread (from a hook), which cannot wait for itself.
    bool waitUntilReceived(int timeoutMs = 5000) const;
    // Called on the service thread for each entry recorded while it is set,
    // outside the mock's lock: it may use the mock, except stop(), hangUp()
    // and restart(), which wait for that thread. It should not spin: that
    // thread may have real-time priority.
    // Setting a hook (or clearing it with {}) returns only once no call of
    // the hook it replaces is running, and none starts afterwards: what the
    // old hook captured may go as soon as this returns. It waits for the
    // running call, so the caller must not hold anything that call waits
    // for (a lock the hook takes, an answer from the caller's thread). From
    // inside a hook it replaces at once, without waiting for itself.
    void setReceiveHook(std::function<void(const ReceivedEntry &)> hook);

    // "Now" on the clock of ReceivedEntry::atUs.
    static qint64 nowUs();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace mock
