// mock-processor: plays the effects processor on a pseudo-terminal so that
// the console can be tried without hardware. Prints the device path on
// stdout, logs what it receives on stderr and takes commands on stdin.

#include "mock_processor/mock_processor.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Self-pipe that turns a signal into something poll can see: onSignal writes one byte into end 1
// and the main loop watches end 0. Both ends stay -1 until pipe2 in main makes them non-blocking
// and close-on-exec.
int signalPipe[2] = {-1, -1};

// Does nothing but a write, which may run inside a signal handler, and restores errno so the code
// the signal interrupted sees its own value.
void onSignal(int)
{
    const int saved = errno;
    // The write end is non-blocking, so when an unread byte already fills the pipe the write fails
    // at once instead of hanging the handler; one byte is enough to wake the loop.
    if (::write(signalPipe[1], "s", 1) < 0) {
        // Already pending.
    }
    errno = saved;
}

// Goes to stderr on any bad option; the stdin commands listed are the ones runCommand accepts.
void usage(FILE *to)
{
    std::fprintf(to,
                 "usage: mock-processor [--model large|compact] [--line-sim] [--link PATH]\n"
                 "commands on stdin: fe, noecho, echo, noack, ack, silent, answer,\n"
                 "                   model <hex>, delay <ms>, cell <block> <slot> <address> <value>,\n"
                 "                   hangup, quit\n");
}

struct Options
{
    // With no options given: the large model, no line simulation and no link.
    quint8 model = mock::MockProcessor::LargeModelId;
    bool lineSimulation = false;
    std::string linkPath;
};

// Later options override earlier ones. Returns false for an unknown argument, an unknown model
// name, or --model or --link given last with no value: then the i + 1 < argc test fails and the
// argument falls to the final else.
bool parseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--model" && i + 1 < argc) {
            const std::string model = argv[++i];
            if (model == "large")
                options.model = mock::MockProcessor::LargeModelId;
            else if (model == "compact")
                options.model = mock::MockProcessor::CompactModelId;
            else
                return false;
        } else if (arg == "--line-sim") {
            options.lineSimulation = true;
        } else if (arg == "--link" && i + 1 < argc) {
            options.linkPath = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

// A link left behind by an earlier run that died is replaced; anything
// else at that path is left alone.
bool createLink(const std::string &linkPath, const QByteArray &target)
{
    // lstat looks at the link itself, so a link whose target vanished with an earlier run is still
    // found; stat would follow it and fail.
    struct stat st{};
    if (::lstat(linkPath.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            std::fprintf(stderr, "mock-processor: %s exists and is not a symbolic link\n", linkPath.c_str());
            return false;
        }
        ::unlink(linkPath.c_str());
    }
    if (::symlink(target.constData(), linkPath.c_str()) != 0) {
        std::fprintf(stderr, "mock-processor: cannot create %s: %s\n", linkPath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// Only our own link goes: another run may have taken the path meanwhile.
void removeLink(const std::string &linkPath, const QByteArray &target)
{
    char buffer[4096];
    // readlink does not terminate the text, so n gives the length for the comparison; a missing
    // path or a non-link gives n < 0 and nothing is removed.
    const ssize_t n = ::readlink(linkPath.c_str(), buffer, sizeof buffer - 1);
    if (n >= 0 && QByteArray(buffer, static_cast<int>(n)) == target)
        ::unlink(linkPath.c_str());
}

// Labels a received entry by its shape and appends its bytes in upper-case hex: exactly six bytes
// is a frame, the single byte 0xFC a heartbeat, anything else stray. So FC gives "heartbeat FC"
// and 01 02 gives "stray 01 02".
QByteArray describe(const mock::ReceivedEntry &entry)
{
    const char *kind = "stray";
    if (entry.bytes.size() == 6)
        kind = "frame";
    else if (entry.bytes == QByteArray(1, '\xFC'))
        kind = "heartbeat";
    return QByteArray(kind) + ' ' + entry.bytes.toHex(' ').toUpper();
}

// A byte written as decimal or 0x-hex.
bool parseByte(const QByteArray &word, quint8 &byte)
{
    // Not base 0: a leading zero would read as octal.
    const bool hex = word.startsWith("0x") || word.startsWith("0X");
    bool ok = false;
    // Examples: "0x1f" gives 31, "010" gives 10, and "300" parses but fails the range check below.
    const uint value = hex ? word.mid(2).toUInt(&ok, 16) : word.toUInt(&ok, 10);
    if (!ok || value > 0xFF) {
        std::fprintf(stderr, "mock-processor: not a byte: %s\n", word.constData());
        return false;
    }
    byte = static_cast<quint8>(value);
    return true;
}

// Runs one command line; false for "quit".
bool runCommand(mock::MockProcessor &processor, const QByteArray &line)
{
    // simplified trims and collapses runs of whitespace, so "  delay   5 " splits into exactly two
    // words; a blank line yields one empty word and is ignored.
    const QList<QByteArray> words = line.simplified().split(' ');
    const QByteArray command = words.value(0);
    if (command.isEmpty())
        return true;
    // Returning false makes main stop before any later line runs.
    if (command == "quit")
        return false;
    if (command == "fe")
        processor.sendUnasked(QByteArray(1, '\xFE'));
    else if (command == "noecho" || command == "echo")
        processor.setEchoHeartbeat(command == "echo");
    else if (command == "noack" || command == "ack")
        processor.setAcknowledge(command == "ack");
    else if (command == "silent" || command == "answer")
        processor.setSilent(command == "silent");
    else if (command == "hangup")
        processor.hangUp();
    else if (command == "model" && words.size() == 2) {
        bool ok = false;
        const uint model = words.at(1).toUInt(&ok, 16);
        if (!ok || model > 0xFF) {
            std::fprintf(stderr, "mock-processor: not a byte: %s\n", words.at(1).constData());
            return true;
        }
        processor.setIdentifyAnswer(static_cast<quint8>(model));
    } else if (command == "delay" && words.size() == 2) {
        // A delay is decimal milliseconds; a negative or non-numeric value is rejected and nothing
        // changes.
        bool ok = false;
        const int ms = words.at(1).toInt(&ok);
        if (!ok || ms < 0) {
            std::fprintf(stderr, "mock-processor: not a delay in ms: %s\n", words.at(1).constData());
            return true;
        }
        processor.setReplyDelayMs(ms);
    } else if (command == "cell" && words.size() == 5) {
        // All four words must parse before anything changes; parseByte has already printed why the
        // first bad one failed. The order is block, slot, address, value.
        quint8 bytes[4];
        for (int i = 0; i < 4; ++i)
            if (!parseByte(words.at(i + 1), bytes[i]))
                return true;
        processor.setCell(bytes[0], bytes[1], bytes[2], bytes[3]);
    } else {
        std::fprintf(stderr, "mock-processor: unknown command: %s\n", line.trimmed().constData());
        return true;
    }
    // Only commands that took effect are confirmed; every error path above returns before this
    // line.
    std::fprintf(stderr, "ok %s\n", line.simplified().constData());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    // Exit status 2 means a usage error, 1 a failure to start.
    if (!parseOptions(argc, argv, options)) {
        usage(stderr);
        return 2;
    }

    // The pipe must exist before the handlers are installed, or a signal arriving then would write
    // to descriptor -1.
    if (::pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        std::perror("mock-processor: pipe");
        return 1;
    }
    // No SA_RESTART: a signal interrupts poll with EINTR, and the loop goes round again to find
    // the byte in the pipe.
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // Ignored so that writing to a closed pipe or pty returns an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    mock::MockProcessor processor(options.model);
    processor.setLineSimulation(options.lineSimulation);
    // Taken before start, so each logged time is milliseconds since launch, shown to the
    // microsecond.
    const qint64 startUs = mock::MockProcessor::nowUs();
    processor.setReceiveHook([startUs](const mock::ReceivedEntry &entry) {
        std::fprintf(stderr, "%10.3f ms  %s\n", (entry.atUs - startUs) / 1000.0, describe(entry).constData());
    });
    if (!processor.start()) {
        std::fprintf(stderr, "mock-processor: no pseudo-terminal available\n");
        return 1;
    }
    // The path is printed only after any link exists, so whoever reads stdout can open either at
    // once.
    const QByteArray device = processor.devicePath().toLocal8Bit();
    if (!options.linkPath.empty() && !createLink(options.linkPath, device)) {
        processor.stop();
        return 1;
    }
    std::printf("%s\n", device.constData());
    // Needed because stdout to a pipe is block-buffered, and a reader would otherwise wait for the
    // path.
    std::fflush(stdout);

    QByteArray pending;
    bool running = true;
    while (running) {
        // Rebuilt every pass because poll overwrites revents.
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Checked before stdin: a pending signal ends the loop even when commands are waiting.
        if (fds[1].revents & POLLIN)
            break;
        // POLLHUP and POLLERR also lead to read, which then returns 0 or an error and ends the
        // loop instead of spinning.
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[1024];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && (errno == EINTR || errno == EAGAIN))
                    continue;
                break; // end of input
            }
            // pending keeps a partial line across reads; only lines ending in a newline run, and
            // text left without one at end of input is dropped.
            pending.append(buffer, static_cast<int>(n));
            int end;
            // Testing running skips commands that follow a quit in the same read.
            while (running && (end = pending.indexOf('\n')) >= 0) {
                running = runCommand(processor, pending.left(end));
                pending.remove(0, end + 1);
            }
        }
    }

    // Reached on quit, end of input, a signal or a poll failure alike; removeLink deletes the link
    // only if it still points at this run's device.
    if (!options.linkPath.empty())
        removeLink(options.linkPath, device);
    processor.stop();
    return 0;
}
