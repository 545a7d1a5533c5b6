// Times the large console's profile save (saveProfile, one batch write) and
// the import's dry run (one parsed read, every key converted and the start
// panel committed on a copy) on a whole profile and on one padded to just
// under 1 MiB. Reports the median and the slowest of N runs of each.
//
//   build/bench/bench_profile_import [--runs N]

#include "bench_support.h"
#include "console_common/profile_import.h"
#include "console_common/profile_save.h"
#include "console_common/start_panel.h"
#include "console_large/large_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void report(const char *what, int runs, const std::function<bool()> &body)
{
    std::vector<double> ms;
    bool ok = true;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        ok = body() && ok;
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %8.3f ms  slowest %8.3f ms%s\n", what, ms[ms.size() / 2], ms.back(),
                ok ? "" : "  (FAILED)");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 50;
    const QStringList args = app.arguments();
    runs = std::max(1, bench::intOption(args, "--runs", runs));

    const console::ModelDescription &model = console_large::largeModel();
    console::ProfileState state(model);
    console::StartPanel panel(model.startPanel);
    for (int i = 0; i < panel.count(); ++i)
        if (panel.exists(i))
            panel.spinChange(i);
    console::readStartPanel(panel, state);
    for (auto &t : state.tables)
        for (int p = t.firstPreset(); p <= t.lastPreset(); ++p)
            for (int j = 0; j < t.width(); ++j)
                t.cell(p, j).value = static_cast<quint8>((p * 31 + j * 7) % 256);

    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.Corvantide");
    report("save (382 keys)", runs, [&] { return console::saveProfile(model.profile, state, whole); });
    report("dry run, whole profile", runs, [&] {
        return console::ProfileImport::dryRun(model, state, whole).outcome
            == console::ProfileImport::Outcome::Imported;
    });

    const QString padded = dir.filePath("padded.Corvantide");
    QFile::copy(whole, padded);
    QFile f(padded);
    f.open(QIODevice::Append);
    f.write(QByteArray(1024 * 1024 - 100 - f.size(), ';').append("\r\n"));
    f.close();
    report("dry run, profile near 1 MiB", runs, [&] {
        return console::ProfileImport::dryRun(model, state, padded).outcome
            == console::ProfileImport::Outcome::Imported;
    });
    return 0;
}
