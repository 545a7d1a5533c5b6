// Save and Import of a whole profile through the large console window, not
// connected, with the file dialogs answered through their seam, in the
// temporary folder (the save synced to disk). Reports the median of N runs
// of each.
//
//   build/bench/bench_window_profiles [--runs N]

#include "bench_support.h"
#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "controls/image_button.h"
#include "link/rs232_port.h"
#include "platform/file_dialogs.h"
#include "platform/services.h"
#include "support/fake_prompter.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Every file dialog gets the same path back, so Save and Import both use one file in the temporary
// folder.
class AnsweringDialogs : public platform::FileDialogs
{
public:
    QString choose(const platform::FileDialogRequest &) override { return answer; }
    QString answer;
};

// The upper middle element after sorting: 20 runs give index 10. The vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 20;
    const QStringList args = app.arguments();
    // At least one run, so median and max_element always have an element to return.
    runs = std::max(1, bench::intOption(args, "--runs", runs));
    testsupport::isolateUserSettings();
    // All fifteen ports lead to devices that do not exist, so no processor answers the window.
    for (int n = 1; n <= 15; ++n)
        testsupport::mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));

    QTemporaryDir dir;
    testsupport::FakePrompter prompter;
    AnsweringDialogs dialogs;
    dialogs.answer = dir.filePath(QStringLiteral("tuning.Corvantide"));
    platform::ScopedServices services{platform::Services{nullptr, &prompter, &dialogs, nullptr, nullptr}};

    comm::RS232Port port;
    console_large::MainFrm_Big window(port, console_large::largeLinkModel());
    std::vector<double> saves;
    std::vector<double> imports;
    for (int r = 0; r < runs; ++r) {
        // One music cell changes each round (preset r % 12, column 3, value r), so successive
        // saves do not write identical tables.
        window.tables().MusicTable.cell(r % 12, 3).value = static_cast<quint8>(r);
        QElapsedTimer t;
        t.start();
        // The Click signals are emitted straight from the buttons; button 3 is timed as Save and
        // button 2 as Import.
        emit window.C_Button1(3)->Click();
        saves.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        emit window.C_Button1(2)->Click();
        imports.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("profile of 382 keys through the window, %d runs, median:\n", runs);
    std::printf("  Save    %.3f ms (slowest %.3f ms)\n", median(saves), *std::max_element(saves.begin(), saves.end()));
    std::printf("  Import  %.3f ms (slowest %.3f ms)\n", median(imports), *std::max_element(imports.begin(), imports.end()));
    // Any message the prompter caught during Save or Import is printed after the timings.
    if (!prompter.shown.isEmpty())
        std::printf("messages: %s\n", qPrintable(prompter.shown.join("; ")));
    window.engine().shutDown();
    return 0;
}
