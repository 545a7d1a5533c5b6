// Times a whole profile save (one batch write of 382 keys, synced to disk)
// and a whole profile read (one parsed read answering the same 382 keys) in
// the temporary folder, and, for comparison, the same keys written and read
// one call each. Reports the median of N runs of each, and the memory that a
// parsed 1 MiB profile holds.
//
//   build/bench/bench_profile_io [--runs N]

#include "bench_support.h"
#include "link/ini_batch.h"
#include "link/ini_oper.h"
#include "link/parsed_profile.h"
#include "platform/ini_text.h"
#include "support/cpu_time.h"
#include "support/profile_keys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

// The keys of a large console's profile, in the order a save writes them,
// and VOL9, which an import reads too.
QStringList profileKeys()
{
    return testsupport::largeProfileKeys() << QStringLiteral("VOL9");
}

QString valueFor(int i, int run)
{
    return i == 0 ? QStringLiteral("Q-5") : QString::number((i * 7 + run) % 256);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Median wall time and median process CPU time of the runs, in ms; the
// difference is time spent waiting, mostly for the disk's sync.
struct Timing
{
    double wallMs;
    double cpuMs;
};

Timing measure(int runs, const std::function<void(int)> &body, const std::function<void()> &before = {})
{
    std::vector<double> wall, cpu;
    for (int run = 0; run < runs; ++run) {
        if (before)
            before();
        const double cpuBefore = testsupport::processCpuSeconds();
        QElapsedTimer t;
        t.start();
        body(run);
        wall.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        cpu.push_back((testsupport::processCpuSeconds() - cpuBefore) * 1e3);
    }
    return {median(wall), median(cpu)};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 20;
    const QStringList args = app.arguments();
    runs = bench::intOption(args, "--runs", runs);

    QTemporaryDir dir;
    comm::IniOper ini;
    ini.IniFileName = dir.filePath("bench.Corvantide");
    ini.IniSection = QStringLiteral("Main");
    const QStringList keys = profileKeys();
    bool allWritten = true;
    int wrongReads = 0;

    const auto batchSave = [&](int run) {
        comm::IniBatch batch(ini);
        for (int i = 0; i < keys.size(); ++i) {
            QString section;
            batch.WriteIniValue(keys[i], valueFor(i, run), section);
        }
        allWritten = batch.Commit() && allWritten;
    };
    const Timing saveNew = measure(runs, batchSave, [&] { QFile::remove(ini.IniFileName); });
    const Timing saveOver = measure(runs, batchSave);

    const Timing parsedRead = measure(runs, [&](int) {
        const comm::ParsedProfile profile(ini);
        for (int i = 0; i < keys.size(); ++i) {
            QString section;
            if (profile.ReadIniValue(keys[i], section, "DEF") != valueFor(i, runs - 1))
                ++wrongReads;
        }
    });

    // The same keys one call each, as a console did before.
    const int slowRuns = std::max(1, runs / 4);
    const Timing keyByKeyWrite = measure(slowRuns, [&](int run) {
        for (int i = 0; i < keys.size(); ++i) {
            QString section;
            ini.WriteIniValue(keys[i], valueFor(i, run), section);
        }
    });
    const Timing keyByKeyRead = measure(slowRuns, [&](int) {
        for (const QString &key : keys) {
            QString section;
            ini.ReadIniValue(key, section, "DEF");
        }
    });

    // Memory a parsed profile holds: 1 MiB of key lines as a console writes them.
    QByteArray big = "[Main]\r\n";
    for (int i = 0; big.size() < 1024 * 1024 - 32; ++i)
        big += QStringLiteral("Music%1.%2=%3\r\n").arg(i / 12).arg(i % 12).arg(i % 256).toUtf8();
    const size_t heapBefore = mallinfo2().uordblks;
    double ratio = 0;
    {
        const platform::IniText text = platform::IniText::parse(big);
        ratio = static_cast<double>(mallinfo2().uordblks - heapBefore) / static_cast<double>(big.size());
    }

    std::printf("profile of %lld keys, %d runs, median:\n", static_cast<long long>(keys.size()), runs);
    const auto report = [](const char *what, Timing t) {
        std::printf("  %-28s %8.3f ms (cpu %.3f ms)\n", what, t.wallMs, t.cpuMs);
    };
    report("batch save, new file", saveNew);
    report("batch save over the file", saveOver);
    report("parsed read of every key", parsedRead);
    std::printf("key by key, as before, median of %d runs:\n", slowRuns);
    report("382 single writes", keyByKeyWrite);
    report("382 single reads", keyByKeyRead);
    std::printf("  parsed 1 MiB profile holds %.2f times its size beyond its bytes\n", ratio);
    if (!allWritten || wrongReads) {
        std::fprintf(stderr, "failed: writes %s, %d wrong reads\n", allWritten ? "ok" : "failed",
                     wrongReads);
        return 1;
    }
    return 0;
}
