#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <sys/resource.h>
#include <thread>

namespace testsupport {

// The whole content of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
// Replaces a file's content (a test failure when it cannot).
void putFile(const QString &path, const QByteArray &bytes);

// A disk with `bytes` left, for this process: writes that would make any
// file longer fail (SIGXFSZ ignored, so they fail with EFBIG). The old limit
// and handler come back with the object.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// A read that opens a FIFO waits for a writer. After a grace time this
// plays the writer and goes away, so that such a read ends (with nothing)
// and the test can fail instead of hanging.
class FifoUnblocker
{
public:
    explicit FifoUnblocker(const QString &fifo);
    ~FifoUnblocker();
    FifoUnblocker(const FifoUnblocker &) = delete;
    FifoUnblocker &operator=(const FifoUnblocker &) = delete;
    // Ends the helper; true when a reader was stuck on the FIFO.
    bool finish();

private:
    QByteArray path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> needed_{false};
    std::thread thread_;
};

} // namespace testsupport
