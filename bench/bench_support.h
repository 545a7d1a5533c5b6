#pragma once

#include <QProcess>
#include <QStringList>

namespace bench {

// The value of "--name N" among the program's arguments, or fallback.
int intOption(const QStringList &args, const char *name, int fallback);
double doubleOption(const QStringList &args, const char *name, double fallback);

// The mock-processor program in its own process (beside the benchmarks'
// folder), with COM1 mapped to its device and every other port pointing
// nowhere. False, with a message on stderr, when it does not start.
class MockProgram
{
public:
    ~MockProgram();
    bool start(const QStringList &options);
    QString device() const { return device_; }

private:
    QProcess process_;
    QString device_;
};

} // namespace bench
