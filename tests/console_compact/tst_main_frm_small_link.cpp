// The compact window's link against mock processors on pseudo-terminals:
// the sweep over COM1..COM12 and the exit question while connected.
#include "compact_window.h"

#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "support/isolation.h"

#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

using compactwindow::MainFrm_Small;

class TestMainFrmSmallLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // The compact console sweeps COM1..COM12 in turn with its own model
    // byte, whatever port the setting names; here only COM12 answers.
    void sweepsEveryPortWhateverTheSetting()
    {
        std::vector<std::unique_ptr<mock::MockProcessor>> processors;
        for (int n = 1; n <= 12; ++n) {
            processors.push_back(std::make_unique<mock::MockProcessor>(mock::MockProcessor::CompactModelId));
            QVERIFY(processors.back()->start());
            processors.back()->setAnswerReads(n == 12);
        }
        compactwindow::Fixture f(compactwindow::fastLink(), [&] {
            for (int n = 1; n <= 12; ++n)
                testsupport::mapPort(n, processors[size_t(n - 1)]->devicePath());
        });
        comm::programState().userCommPort = 7;
        QVERIFY(QTest::qWaitFor([&] { return f.window->engine().isConnected(); }, 6000));
        QCOMPARE(f.window->Label4()->text(), QStringLiteral("连接成功"));

        const QByteArray identify("\xCD\xE2\x00\x00\x00\x75", 6);
        qint64 previous = 0;
        for (int n = 1; n <= 12; ++n) {
            const QList<mock::ReceivedEntry> frames = processors[size_t(n - 1)]->frames();
            QVERIFY2(!frames.isEmpty(), qPrintable(QStringLiteral("COM%1").arg(n)));
            QCOMPARE(frames.first().bytes, identify);
            QVERIFY2(frames.first().atUs > previous, qPrintable(QStringLiteral("COM%1").arg(n)));
            previous = frames.first().atUs;
        }
        QVERIFY(!comm::CommLog::instance().text().contains(QStringLiteral("Connecting")));
    }

    // A chosen preset goes out whole, in rising order, with the preset
    // itself as the slot: 16 music cells (the two switches last), 9
    // microphone or effect cells.
    void presetPushes_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("slot");
        QTest::newRow("MUSIC3") << int(console::ConsoleWindow::MusicList) << 2 << 0 << 2;
        QTest::newRow("MIC2") << int(console::ConsoleWindow::MicList) << 1 << 1 << 1;
        QTest::newRow("EFF6") << int(console::ConsoleWindow::EffectList) << 5 << 2 << 0x19;
    }
    void presetPushes()
    {
        QFETCH(int, list);
        QFETCH(int, entry);
        QFETCH(int, block);
        QFETCH(int, slot);
        using namespace compactwindow;
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Small &w = c.window();
        QVERIFY(QTest::qWaitFor([&] { return w.isEnabled(); }, 3000));
        QTest::qWait(100);
        c.processor.clearReceived();

        std::vector<int> values = block == 0 ? kMusicDefaults : block == 1 ? kMicDefaults : kEffDefaults;
        if (block == 0) {
            values[14] = 1; // EFF In C on in this preset
            w.tables().MusicTable.cell(2, 14).value = 1;
        }
        if (block == 1) {
            values[0] = 3; // MIC2's own low cut and 57Hz band
            values[1] = 7;
        }
        const std::vector<int> &addresses =
            block == 0 ? kMusicAddresses : block == 1 ? kMicAddresses : kEffAddresses;
        w.presetListClick(list, entry);
        QVERIFY(w.isEnabled());
        QCOMPARE(c.frames(), setFrames(block, slot, addresses, values));
    }

    // No keeps the link and every setting; Yes closes the port and ends the
    // program once.
    void exitQuestion()
    {
        compactwindow::Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Small &w = c.window();
        auto &f = *c.fixture;
        // Past the synchronisation that follows the connect.
        QVERIFY(QTest::qWaitFor([&] { return w.isEnabled(); }, 3000));
        QTest::qWait(100);
        c.processor.clearReceived();
        w.C_ScrollBar7(3)->setValue(14);
        w.C_FlagBar4()->setValue(false);

        f.prompter.answer = false;
        QVERIFY(!w.close());
        QCOMPARE(f.prompter.shown, QStringList{"question: 确定要退出应用程序吗？"});
        QVERIFY(f.exits.isEmpty());
        QVERIFY(f.port.isOpen());
        QTest::qWait(300);
        QVERIFY(w.engine().isConnected());
        QCOMPARE(w.C_ScrollBar7(3)->value(), 14);
        QVERIFY(!w.C_FlagBar4()->value());
        QVERIFY(c.frames().isEmpty()); // the answer No sends nothing

        f.prompter.answer = true;
        QVERIFY(w.close());
        QCOMPARE(f.prompter.shown.size(), 2);
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(!f.port.isOpen());
        QVERIFY(w.engine().isShutDown());
    }
};

QTEST_MAIN(TestMainFrmSmallLink)
#include "tst_main_frm_small_link.moc"
