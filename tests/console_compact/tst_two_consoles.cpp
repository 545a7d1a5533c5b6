// One console of each model in one program, each on its own serial port
// with a processor of its own model: each finds its own processor, and an
// edit on one goes only to that one's port.
#include "compact_window.h"

#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "controls/c_scroll_bar.h"
#include "link/console_windows.h"
#include "support/isolation.h"

#include <QLabel>
#include <QTest>

class TestTwoConsoles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    void oneOfEachOnSeparatePorts()
    {
        testsupport::FakePrompter prompter;
        platform::ScopedServices services{platform::Services{nullptr, &prompter, nullptr, nullptr, nullptr}};
        QList<int> exits;
        platform::ScopedExitHandler exitHandler{[&](int status) { exits << status; }};

        mock::MockProcessor compact(mock::MockProcessor::CompactModelId);
        mock::MockProcessor large(mock::MockProcessor::LargeModelId);
        QVERIFY(compact.start());
        QVERIFY(large.start());
        for (int n = 1; n <= 15; ++n)
            testsupport::mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));
        // The compact console sweeps from COM1 whatever the setting; the
        // large one tries only the port the setting names.
        testsupport::mapPort(1, compact.devicePath());
        testsupport::mapPort(5, large.devicePath());
        comm::programState().userCommPort = 5;

        comm::RS232Port smallPort;
        comm::RS232Port bigPort;
        auto small = std::make_unique<console_compact::MainFrm_Small>(smallPort, compactwindow::fastLink());
        auto big = std::make_unique<console_large::MainFrm_Big>(
            bigPort, testsupport::fastLink(console_large::largeLinkModel()));
        QVERIFY(QTest::qWaitFor([&] { return small->engine().isConnected() && big->engine().isConnected(); },
                                5000));
        QCOMPARE(small->Label4()->text(), QStringLiteral("连接成功"));
        QCOMPARE(comm::consoleWindowFor(1), static_cast<QWidget *>(big.get()));
        QVERIFY(comm::consoleWindowFor(2) == small.get());

        // The music volume of each console, to its own processor only.
        compact.clearReceived();
        large.clearReceived();
        small->C_ScrollBar4(0)->setValue(11);
        emit small->C_ScrollBar4(0)->Scroll();
        QCOMPARE(compact.frames().size(), 1);
        QCOMPARE(compact.frames().first().bytes, compactwindow::frame(0x02, 6, 0, 0, 11));
        QVERIFY(large.frames().isEmpty());

        big->C_ScrollBar4(0)->setValue(12);
        emit big->C_ScrollBar4(0)->Scroll();
        QCOMPARE(large.frames().size(), 1);
        QCOMPARE(large.frames().first().bytes, compactwindow::frame(0x02, 6, 0, 0, 12));
        QCOMPARE(compact.frames().size(), 1);

        big.reset();
        small.reset();
        delete comm::CommIndicator::instance();
        QVERIFY(prompter.shown.isEmpty());
    }
};

QTEST_MAIN(TestTwoConsoles)
#include "tst_two_consoles.moc"
