#include "bench_support.h"

#include "support/pty_pair.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace bench {

namespace {
QString optionText(const QStringList &args, const char *name)
{
    const qsizetype i = args.indexOf(QString::fromLatin1(name));
    return i > 0 && i + 1 < args.size() ? args[i + 1] : QString();
}
} // namespace

int intOption(const QStringList &args, const char *name, int fallback)
{
    bool ok = false;
    const int v = optionText(args, name).toInt(&ok);
    return ok ? v : fallback;
}

double doubleOption(const QStringList &args, const char *name, double fallback)
{
    bool ok = false;
    const double v = optionText(args, name).toDouble(&ok);
    return ok ? v : fallback;
}

MockProgram::~MockProgram()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.write("quit\n");
    if (!process_.waitForFinished(2000)) {
        process_.terminate();
        process_.waitForFinished(2000);
    }
}

bool MockProgram::start(const QStringList &options)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("../mock-processor");
    // The program logs every frame on stderr; reading that log here would
    // wake the measured process once per frame and count as its CPU time.
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(path, options);
    if (!process_.waitForReadyRead(5000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(path));
        return false;
    }
    // The program's first line names its device.
    device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    for (int n = 1; n <= 15; ++n)
        testsupport::mapPort(n, n == 1 ? device_ : QStringLiteral("/nonexistent/com%1").arg(n));
    return true;
}

} // namespace bench
