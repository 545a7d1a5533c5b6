#include "mock_processor/mock_processor.h"

#include "mock_processor/processor_memory.h"
#include "mock_processor/pty_pair.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace mock {

namespace {

constexpr quint8 FrameSyncByte = 0xCD;
constexpr quint8 HeartbeatByte = 0xFC;
constexpr quint8 AckByte = 0x33;
constexpr quint8 CmdStore = 0x00;
constexpr quint8 CmdRead = 0x01;
constexpr quint8 CmdSet = 0x02;
constexpr quint8 CmdIdentify = 0xE2;
constexpr quint8 CmdCommit = 0xEF;
constexpr quint8 BlockKeyShift = 11;
constexpr int FrameLength = 6;
constexpr qint64 NoDeadline = std::numeric_limits<qint64>::max();

qint64 nowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

struct MockProcessor::Impl
{
    explicit Impl(quint8 model) : modelId(model), identifyAnswer(model) {}

    void wake();
    void resetLine();
    void run();
    bool onServiceThread() const;
    // Returns once every byte written to the device before the call was
    // recorded and handed to the hook; `lock` holds `mutex`.
    bool catchUp(std::unique_lock<std::mutex> &lock, int timeoutMs);
    void catchUpForAccess(std::unique_lock<std::mutex> &lock);

    // The rest runs with `mutex` held.
    void drainMaster(qint64 now);
    void takeIncoming(const char *bytes, int count, qint64 seenNs);
    void processIncoming(qint64 now);
    void feed(quint8 byte, qint64 atNs);
    void record(const QByteArray &bytes, qint64 atNs);
    void answerFrame(const QByteArray &frame, qint64 atNs);
    void schedule(qint64 dueNs, const QByteArray &bytes);
    void moveDueToTransmit(qint64 now);
    void releaseTransmit(qint64 now);
    qint64 nextDeadline() const;

    const quint8 modelId;

    std::mutex lifecycle; // serialises start and stop
    mutable std::mutex mutex; // guards everything below
    std::condition_variable changed; // hookRunning or caughtUp moved on
    std::thread thread;
    std::thread::id serviceThread;
    PtyPair pty;
    int wakeRead = -1;
    int wakeWrite = -1;
    bool stopRequested = false;

    quint8 identifyAnswer;
    quint8 keyShiftAnswer = 5;
    bool echo = true;
    bool acknowledge = true;
    bool answerReads = true;
    bool silent = false;
    bool lineSimulation = false;
    qint64 replyDelayNs = 0;
    qint64 echoDelayNs = 0;

    ProcessorMemory memory;
    QList<ReceivedEntry> received;
    std::function<void(const ReceivedEntry &)> hook;
    std::vector<ReceivedEntry> forHook; // handed to the hook outside the lock
    quint64 hookSetting = 0;    // counts the hooks set
    bool hookRunning = false;   // the service thread is calling a copy of a hook,
    quint64 runningSetting = 0; // the one set as this count

    // Catching up: a waiter asks for round `catchUpAsked`; the service thread
    // reads the master dry for it (`catchUpRead`) and, once those bytes are
    // recorded and hooked, reports it done (`caughtUp`).
    quint64 catchUpAsked = 0;
    quint64 catchUpRead = 0;
    quint64 caughtUp = 0;

    // Receive side: bytes read from the master wait here until the moment
    // the simulated line delivers them (at once without simulation).
    struct IncomingByte
    {
        quint8 value;
        qint64 dueNs;
    };
    std::deque<IncomingByte> incoming;
    qint64 rxLineFreeNs = 0;
    QByteArray partialFrame;

    // Send side: answers wait in `scheduled` for their (possibly delayed)
    // moment, then queue up in `transmit`, which the simulated line releases
    // one byte per byte time.
    struct Outgoing
    {
        qint64 dueNs;
        QByteArray bytes;
    };
    std::deque<Outgoing> scheduled; // by due time; equal times in order of scheduling
    QByteArray transmit;
    qint64 transmitHeadDueNs = 0;
    qint64 txLineFreeNs = 0;
    bool masterWritable = true; // false from EAGAIN until poll reports POLLOUT
    bool masterUsable = true;
};

void MockProcessor::Impl::wake()
{
    if (wakeWrite >= 0 && ::write(wakeWrite, "w", 1) < 0) {
        // A full pipe already holds a wake-up.
    }
}

void MockProcessor::Impl::resetLine()
{
    stopRequested = false;
    incoming.clear();
    rxLineFreeNs = 0;
    partialFrame.clear();
    scheduled.clear();
    transmit.clear();
    transmitHeadDueNs = 0;
    txLineFreeNs = 0;
    masterWritable = true;
    masterUsable = true;
    forHook.clear();
    caughtUp = catchUpRead = catchUpAsked;
}

bool MockProcessor::Impl::onServiceThread() const
{
    return std::this_thread::get_id() == serviceThread;
}

void MockProcessor::Impl::catchUpForAccess(std::unique_lock<std::mutex> &lock)
{
    constexpr int LongEnoughMs = 5000;
    if (!catchUp(lock, LongEnoughMs))
        qWarning("mock processor: bytes written to the device were not all recorded in %d ms", LongEnoughMs);
}

bool MockProcessor::Impl::catchUp(std::unique_lock<std::mutex> &lock, int timeoutMs)
{
    // The service thread cannot wait for itself (a hook asking), and a
    // stopped mock reads nothing more.
    if (!pty.isOpen() || stopRequested || onServiceThread())
        return true;
    const quint64 round = ++catchUpAsked;
    wake();
    return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [this, round] { return caughtUp >= round; });
}

void MockProcessor::Impl::drainMaster(qint64 now)
{
    // A read that finds the master empty has had the kernel pass on every
    // byte written to the slave before it, so this takes all of them. A dead
    // master is marked unusable, which keeps the loop from spinning on it.
    char buffer[4096];
    while (masterUsable) {
        const ssize_t got = ::read(pty.masterFd(), buffer, sizeof buffer);
        if (got > 0) {
            takeIncoming(buffer, static_cast<int>(got), now);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0 || errno != EAGAIN)
            masterUsable = false;
        return;
    }
}

void MockProcessor::Impl::takeIncoming(const char *bytes, int count, qint64 seenNs)
{
    for (int i = 0; i < count; ++i) {
        qint64 due = seenNs;
        if (lineSimulation) {
            // A byte seen now finished its journey one byte time after the
            // line was free, so a frame written at once ends six byte times
            // after its first byte.
            due = std::max(seenNs, rxLineFreeNs) + ByteTimeNs;
            rxLineFreeNs = due;
        }
        incoming.push_back({static_cast<quint8>(bytes[i]), due});
    }
}

void MockProcessor::Impl::processIncoming(qint64 now)
{
    while (!incoming.empty() && incoming.front().dueNs <= now) {
        const IncomingByte byte = incoming.front();
        incoming.pop_front();
        feed(byte.value, byte.dueNs);
    }
}

void MockProcessor::Impl::feed(quint8 byte, qint64 atNs)
{
    if (!partialFrame.isEmpty()) {
        partialFrame.append(static_cast<char>(byte));
        if (partialFrame.size() == FrameLength) {
            const QByteArray frame = partialFrame;
            partialFrame.clear();
            record(frame, atNs);
            answerFrame(frame, atNs);
        }
        return;
    }
    if (byte == FrameSyncByte) {
        partialFrame.append(static_cast<char>(byte));
        return;
    }
    record(QByteArray(1, static_cast<char>(byte)), atNs);
    if (byte == HeartbeatByte && echo && !silent)
        schedule(atNs + echoDelayNs, QByteArray(1, static_cast<char>(HeartbeatByte)));
}

void MockProcessor::Impl::record(const QByteArray &bytes, qint64 atNs)
{
    ReceivedEntry entry{atNs / 1000, bytes};
    received.append(entry);
    if (hook)
        forHook.push_back(entry);
}

void MockProcessor::Impl::answerFrame(const QByteArray &frame, qint64 atNs)
{
    const auto at = [&frame](int i) { return static_cast<quint8>(frame.at(i)); };
    const quint8 command = at(1);
    const quint8 block = at(2);
    const quint8 slot = at(3);
    const quint8 address = at(4);
    const quint8 value = at(5);

    int answer = -1;
    switch (command) {
    case CmdIdentify:
        if (answerReads)
            answer = identifyAnswer;
        break;
    case CmdRead:
        if (answerReads)
            answer = memory.cell(block, slot, address);
        break;
    case CmdStore:
        memory.setCell(block, slot, address, value);
        if (acknowledge)
            answer = AckByte;
        break;
    case CmdSet:
        memory.setLiveValue(block, address, value);
        if (acknowledge)
            answer = block == BlockKeyShift ? keyShiftAnswer : AckByte;
        break;
    case CmdCommit:
        if (acknowledge)
            answer = AckByte;
        break;
    default:
        break;
    }
    if (answer >= 0 && !silent)
        schedule(atNs + replyDelayNs, QByteArray(1, static_cast<char>(answer)));
}

void MockProcessor::Impl::schedule(qint64 dueNs, const QByteArray &bytes)
{
    const auto later = std::upper_bound(scheduled.begin(), scheduled.end(), dueNs,
                                        [](qint64 due, const Outgoing &o) { return due < o.dueNs; });
    scheduled.insert(later, Outgoing{dueNs, bytes});
}

void MockProcessor::Impl::moveDueToTransmit(qint64 now)
{
    while (!scheduled.empty() && scheduled.front().dueNs <= now) {
        if (transmit.isEmpty())
            transmitHeadDueNs = std::max(scheduled.front().dueNs, txLineFreeNs) + ByteTimeNs;
        transmit.append(scheduled.front().bytes);
        scheduled.pop_front();
    }
}

void MockProcessor::Impl::releaseTransmit(qint64 now)
{
    if (!masterUsable)
        transmit.clear();
    if (transmit.isEmpty() || !masterWritable)
        return;

    if (!lineSimulation) {
        const ssize_t written = ::write(pty.masterFd(), transmit.constData(), static_cast<size_t>(transmit.size()));
        if (written > 0) {
            transmit.remove(0, static_cast<int>(written));
            txLineFreeNs = now;
            // A partial write means the pty is full: wait until it drains.
            masterWritable = transmit.isEmpty();
        } else if (errno == EAGAIN || errno == EINTR) {
            masterWritable = false;
        } else {
            transmit.clear();
        }
        return;
    }

    // Absolute deadlines: a late wake-up releases the overdue bytes at once
    // and the schedule does not drift.
    while (!transmit.isEmpty() && transmitHeadDueNs <= now) {
        const ssize_t written = ::write(pty.masterFd(), transmit.constData(), 1);
        if (written != 1) {
            if (errno == EAGAIN || errno == EINTR)
                masterWritable = false;
            else
                transmit.clear();
            return;
        }
        transmit.remove(0, 1);
        txLineFreeNs = transmitHeadDueNs;
        transmitHeadDueNs = txLineFreeNs + ByteTimeNs;
    }
}

qint64 MockProcessor::Impl::nextDeadline() const
{
    qint64 deadline = NoDeadline;
    if (!incoming.empty())
        deadline = std::min(deadline, incoming.front().dueNs);
    if (!scheduled.empty())
        deadline = std::min(deadline, scheduled.front().dueNs);
    if (lineSimulation && !transmit.isEmpty() && masterWritable)
        deadline = std::min(deadline, transmitHeadDueNs);
    return deadline;
}

void MockProcessor::Impl::run()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        serviceThread = std::this_thread::get_id();
    }
    // The processor is a device of its own: when the host is busy, its
    // answers and the times it stamps should not wait for the host's other
    // work. Real-time scheduling needs a privilege; without it the thread
    // runs as it is.
    sched_param realTime{};
    realTime.sched_priority = sched_get_priority_min(SCHED_FIFO);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime);
    char buffer[4096];
    for (;;) {
        std::vector<ReceivedEntry> entries;
        std::function<void(const ReceivedEntry &)> hookCopy;
        qint64 deadline = NoDeadline;
        bool wantWrite = false;
        int master = -1;
        quint64 settled = 0;
        bool report = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopRequested)
                return;
            qint64 now = nowNs();
            if (catchUpRead != catchUpAsked) {
                catchUpRead = catchUpAsked;
                drainMaster(now);
                now = nowNs();
            }
            processIncoming(now);
            moveDueToTransmit(now);
            releaseTransmit(now);
            deadline = nextDeadline();
            wantWrite = !transmit.isEmpty() && !masterWritable;
            master = masterUsable ? pty.masterFd() : -1;
            entries.swap(forHook);
            if (!entries.empty())
                hookCopy = hook;
            hookRunning = static_cast<bool>(hookCopy);
            runningSetting = hookSetting;
            // With the line simulated, drained bytes may still be on the line.
            settled = incoming.empty() ? catchUpRead : caughtUp;
            report = hookRunning || settled != caughtUp;
        }
        if (hookCopy) {
            for (const ReceivedEntry &entry : entries)
                hookCopy(entry);
            hookCopy = nullptr; // nothing of the old hook outlives its replacement's return
        }
        if (report) {
            std::lock_guard<std::mutex> lock(mutex);
            hookRunning = false;
            caughtUp = settled;
            changed.notify_all();
        }

        pollfd fds[2] = {{wakeRead, POLLIN, 0},
                         {master, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0}};
        timespec timeout{};
        timespec *timeoutPtr = nullptr;
        if (deadline != NoDeadline) {
            const qint64 left = std::max<qint64>(0, deadline - nowNs());
            timeout.tv_sec = static_cast<time_t>(left / 1000000000);
            timeout.tv_nsec = static_cast<long>(left % 1000000000);
            timeoutPtr = &timeout;
        }
        if (::ppoll(fds, 2, timeoutPtr, nullptr) < 0)
            continue; // EINTR; nothing else is expected with valid descriptors

        if (fds[0].revents & POLLIN) {
            while (::read(wakeRead, buffer, sizeof buffer) > 0) {
            }
        }
        if (fds[1].revents & POLLOUT) {
            std::lock_guard<std::mutex> lock(mutex);
            masterWritable = true;
        }
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            std::lock_guard<std::mutex> lock(mutex);
            drainMaster(nowNs());
        }
    }
}

MockProcessor::MockProcessor(quint8 modelId) : d(std::make_unique<Impl>(modelId)) {}

MockProcessor::~MockProcessor()
{
    stop();
}

bool MockProcessor::start()
{
    std::lock_guard<std::mutex> guard(d->lifecycle);
    if (d->thread.joinable())
        return true;
    PtyPair pty;
    if (!pty.open())
        return false;
    int wake[2];
    if (::pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0)
        return false;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->pty = std::move(pty);
        d->wakeRead = wake[0];
        d->wakeWrite = wake[1];
        d->resetLine();
    }
    d->thread = std::thread([this] { d->run(); });
    return true;
}

void MockProcessor::stop()
{
    std::lock_guard<std::mutex> guard(d->lifecycle);
    if (!d->thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopRequested = true;
        d->wake();
    }
    d->thread.join();
    std::lock_guard<std::mutex> lock(d->mutex);
    d->serviceThread = std::thread::id();
    d->pty.close();
    ::close(d->wakeRead);
    ::close(d->wakeWrite);
    d->wakeRead = d->wakeWrite = -1;
    d->resetLine();
    d->changed.notify_all(); // waiters for a catch-up: nothing more comes
}

bool MockProcessor::isRunning() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->pty.isOpen();
}

QString MockProcessor::devicePath() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->pty.slavePath();
}

quint8 MockProcessor::modelId() const
{
    return d->modelId;
}

void MockProcessor::setIdentifyAnswer(quint8 value)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->identifyAnswer = value;
}

void MockProcessor::setKeyShiftAnswer(quint8 value)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->keyShiftAnswer = value;
}

void MockProcessor::setEchoHeartbeat(bool on)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->echo = on;
}

void MockProcessor::setAcknowledge(bool on)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->acknowledge = on;
}

void MockProcessor::setAnswerReads(bool on)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->answerReads = on;
}

void MockProcessor::setSilent(bool on)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->silent = on;
}

void MockProcessor::setReplyDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->replyDelayNs = std::max(0, ms) * qint64(1000000);
}

void MockProcessor::setEchoDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->echoDelayNs = std::max(0, ms) * qint64(1000000);
}

void MockProcessor::setLineSimulation(bool on)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->lineSimulation = on;
    d->wake(); // bytes waiting for their byte time may now go at once
}

void MockProcessor::sendUnasked(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->pty.isOpen() || bytes.isEmpty())
        return;
    d->schedule(nowNs(), bytes);
    d->wake();
}

void MockProcessor::hangUp()
{
    stop();
}

bool MockProcessor::restart()
{
    stop();
    return start();
}

void MockProcessor::setCell(quint8 block, quint8 slot, quint8 address, quint8 value)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->memory.setCell(block, slot, address, value);
}

quint8 MockProcessor::cell(quint8 block, quint8 slot, quint8 address) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->memory.cell(block, slot, address);
}

quint8 MockProcessor::liveValue(quint8 block, quint8 address) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->memory.liveValue(block, address);
}

QList<ReceivedEntry> MockProcessor::received() const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->catchUpForAccess(lock);
    return d->received;
}

QList<ReceivedEntry> MockProcessor::frames() const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->catchUpForAccess(lock);
    QList<ReceivedEntry> result;
    for (const ReceivedEntry &entry : d->received) {
        if (entry.bytes.size() == FrameLength)
            result.append(entry);
    }
    return result;
}

int MockProcessor::heartbeatCount() const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->catchUpForAccess(lock);
    return static_cast<int>(std::count_if(d->received.cbegin(), d->received.cend(), [](const ReceivedEntry &e) {
        return e.bytes.size() == 1 && static_cast<quint8>(e.bytes.at(0)) == HeartbeatByte;
    }));
}

void MockProcessor::clearReceived()
{
    std::unique_lock<std::mutex> lock(d->mutex);
    d->catchUpForAccess(lock);
    d->received.clear();
}

bool MockProcessor::waitUntilReceived(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->catchUp(lock, timeoutMs);
}

void MockProcessor::setReceiveHook(std::function<void(const ReceivedEntry &)> hook)
{
    std::function<void(const ReceivedEntry &)> old;
    {
        std::unique_lock<std::mutex> lock(d->mutex);
        old = std::exchange(d->hook, std::move(hook));
        const quint64 setting = ++d->hookSetting;
        // The wait releases the lock, so a running hook may still use the
        // mock; on the service thread the old hook is the caller itself.
        if (!d->onServiceThread())
            d->changed.wait(lock, [this, setting] { return !d->hookRunning || d->runningSetting >= setting; });
    }
    // `old` ends here, outside the lock, in case what it holds uses the mock.
}

qint64 MockProcessor::nowUs()
{
    return nowNs() / 1000;
}

} // namespace mock
