/*
 * Helpers for file-fault tests: whole-file read and write, a scoped lower file size limit, and a
 * thread that releases a reader blocked on a FIFO. FileSizeLimit saves the limit and the SIGXFSZ
 * handler when built and restores both when destroyed. FifoUnblocker's thread runs from
 * construction until finish or destruction.
 */
#include "support/file_faults.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit is lowered; the hard limit stays as saved, so the old soft limit can be
    // put back.
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

FifoUnblocker::FifoUnblocker(const QString &fifo)
    : path_(QFile::encodeName(fifo)),
      thread_([this] {
          QElapsedTimer waited;
          waited.start();
          while (!done_) {
              // For the first 2 s nothing is done, so a prompt access never counts as waiting.
              // After that, a non-blocking open for writing succeeds only while a reader has the
              // FIFO open, and it lets that reader's open return.
              if (waited.elapsed() > 2000) {
                  const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                      needed_ = true;
                  }
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
      })
{
}

FifoUnblocker::~FifoUnblocker()
{
    finish();
}

bool FifoUnblocker::finish()
{
    // Stops the loop; once the thread has joined, needed_ holds the final answer. A second call
    // finds the thread no longer joinable and only returns the flag.
    done_ = true;
    if (thread_.joinable())
        thread_.join();
    return needed_;
}

} // namespace testsupport
