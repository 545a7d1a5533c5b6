#include "platform/checked_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isSmallRegularFile(const struct stat &st, qint64 maxBytes)
{
    return S_ISREG(st.st_mode) && st.st_size <= maxBytes;
}

} // namespace

bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Checked before the open: opening a FIFO waits for a writer, and opening
    // a terminal or another device may act on it.
    if (::stat(native.constData(), &st) != 0 || !isSmallRegularFile(st, maxBytes))
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The path may name something else by now; what counts is what was opened.
    if (::fstat(fd, &st) != 0 || !isSmallRegularFile(st, maxBytes)) {
        ::close(fd);
        return false;
    }

    // One byte more than allowed shows a file that grew past the limit.
    QByteArray data;
    data.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype got = 0;
    bool ok = true;
    for (;;) {
        if (got == data.size()) {
            if (got > maxBytes)
                break;
            data.resize(static_cast<qsizetype>(std::min<qint64>(2 * got, maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n > 0) {
            got += n;
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok || got > maxBytes)
        return false;
    data.truncate(got);
    *bytes = data;
    return true;
}

bool replaceFileChecked(const QString &path, const QByteArray &bytes)
{
    // Buffered, QSaveFile would hold a small file in memory and ignore the
    // write that fails inside commit(), renaming a short file over the old.
    // Unbuffered, every write reaches the file at once and reports its
    // failure here; commit() then syncs the file and renames it.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace platform
