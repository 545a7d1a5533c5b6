// Read, Upload and Sync of the whole setting set on the compact window,
// against a compact mock processor. Expected frames are built here from the
// compact protocol: every slot is the preset number itself, fourteen presets
// per table, effect presets 20..33, five panel settings, no group steps.
#include "compact_session.h"

#include "console_common/start_panel.h"
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button_ex.h"
#include "controls/progress_bar.h"

#include <QLabel>

#include <QTest>

#include <memory>

using compactsession::Session;
using compactwindow::frame;
using compactwindow::kEffAddresses;
using compactwindow::kMicAddresses;
using compactwindow::kMusicAddresses;
using compactwindow::MainFrm_Small;

namespace {

// Byte 1 of each six-byte frame is one of these commands; framesBut(Identify) leaves the Identify
// frames out wherever the link may have to reconnect.
enum { Store = 0x00, Read = 0x01, Set = 0x02, Commit = 0xEF, Identify = 0xE2 };
// Byte 2 of a table frame names the table; byte 3 is then the preset slot and byte 4 the processor
// address.
enum { Music = 0, Mic = 1, Eff = 2 };
// Panel blocks of the compact model; 14 to 16, the large model's blocks, are not among them, which
// is what cleanup() checks for.
enum { StartMode = 3, StartMin = 4, StartMax = 5, Volume = 6, Mute = 7, Lock = 8, Fbx = 9, Ex = 10,
       Input = 12 };

// Exact texts the fake prompter records, with the message kind in front; each test compares the
// whole list.
const QString kReadError = QStringLiteral("critical: 从机器读数据时出错！");
const QString kNotConnected = QStringLiteral("warning: 还没有连接到目标机。");
const QString kLost = QStringLiteral("warning: 与目标通信连接超时，已断开连接。");

// One table cell, giving both its place in the console's ParamTable and where the processor keeps
// it.
struct TableFrame
{
    // Table number as sent in byte 2: Music, Mic or Eff.
    int block;
    // Row in the table and slot in the frame at once; effect rows run 20..33.
    int preset;
    // Column in the ParamTable, and index into the matching k*Addresses list.
    int param;
    // Processor address sent in byte 4, looked up from param, so column 14 of music goes to
    // address 21.
    int address;
};

// Every table cell in the order Read and Upload move them.
std::vector<TableFrame> tableOrder()
{
    // 14×16 music cells, then 14×9 mic cells, then 14×9 effect cells: 224 + 126 + 126 = 476
    // frames.
    std::vector<TableFrame> out;
    for (int p = 0; p < 14; ++p)
        for (int j = 0; j < 16; ++j)
            out.push_back({Music, p, j, kMusicAddresses[size_t(j)]});
    for (int p = 0; p < 14; ++p)
        for (int j = 0; j < 9; ++j)
            out.push_back({Mic, p, j, kMicAddresses[size_t(j)]});
    // Effect presets keep their own numbers, 20..33, as the slot; no offset is applied.
    for (int p = 20; p < 34; ++p)
        for (int j = 0; j < 9; ++j)
            out.push_back({Eff, p, j, kEffAddresses[size_t(j)]});
    return out;
}

// A distinct byte per table cell.
int cellByte(int block, int p, int j)
{
    // Gives values from 1 to 90, never 0, so a cell left at its start value of 0 cannot pass for a
    // stored one. For example Eff, preset 22, column 3 gives (62 + 154 + 9) % 90 + 1 = 46.
    return (block * 31 + p * 7 + j * 3) % 90 + 1;
}

// Any block other than Music or Mic maps to EffTable.
console::ParamTable &tableOf(MainFrm_Small &w, int block)
{
    console::ConsoleTables &t = w.tables();
    return block == Music ? t.MusicTable : block == Mic ? t.MicTable : t.EffTable;
}

// Read sends its frames in this order, each with value 0: first the 476 table cells, then the five
// switches, and last min, max and mode per channel. That makes 476 + 5 + 9 = 490 frames.
QList<QByteArray> expectedRead()
{
    QList<QByteArray> out;
    for (const TableFrame &t : tableOrder())
        out << frame(Read, t.block, t.preset, t.address, 0);
    // The switches come before the start panel here, while Upload stores them after it.
    for (int block : {Mute, Lock, Ex, Fbx, Input})
        out << frame(Read, block, 0, 0, 0);
    for (int c = 0; c < 3; ++c)
        out << frame(Read, StartMin, 0, c, 0) << frame(Read, StartMax, 0, c, 0)
            << frame(Read, StartMode, 0, c, 0);
    return out;
}

// The compact link with its commit and MUTE pauses kept short.
console::LinkModel quickPauseLink()
{
    // zeroValuePauseMs is cut to 1 ms so that the pauses Upload takes do not stretch the test.
    console::LinkModel m = compactwindow::fastLink();
    m.zeroValuePauseMs = 1;
    return m;
}

} // namespace

// Each test gets its session from start() so that cleanup() can inspect it after the test, pass or
// fail.
class TestCompactWholeSet : public QObject
{
    Q_OBJECT

    std::unique_ptr<Session> session_;

    // Each test's session; cleanup() checks what it sent.
    Session &start(bool connect = true, const console::LinkModel &link = compactwindow::fastLink())
    {
        session_ = std::make_unique<Session>(connect, link);
        return *session_;
    }

private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }
    // Whatever a test did, the console never sent a block of the large model.
    void cleanup()
    {
        // The check only runs when a test has started a session.
        if (session_)
            QCOMPARE(session_->largeOnlyFrames(), QList<QByteArray>{});
        // Destroying the session here removes its receive hook before the next test builds a new
        // one.
        session_.reset();
    }

    void readFrameSequenceAndValues_data()
    {
        QTest::addColumn<int>("input");
        // Input replies 3 and 200 are both outside the three buttons 0..2, so no button lights.
        QTest::addColumn<int>("onInput");   // -1: none
        QTest::newRow("input 2") << 2 << 2;
        QTest::newRow("input 3 lights none") << 3 << -1;
        QTest::newRow("input 200 lights none") << 200 << -1;
    }
    void readFrameSequenceAndValues()
    {
        QFETCH(int, input);
        QFETCH(int, onInput);
        Session &s = start();
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        mock::MockProcessor &m = s.processor;
        // Every cell the Read asks for is given a nonzero value in the mock, so each one can be
        // checked afterwards.
        for (const TableFrame &t : tableOrder())
            m.setCell(quint8(t.block), quint8(t.preset), quint8(t.address),
                      quint8(cellByte(t.block, t.preset, t.param)));
        m.setCell(Mute, 0, 0, 1);
        m.setCell(Lock, 0, 0, 0);
        // Any nonzero EX reply shows the switch on, as the check further down expects.
        m.setCell(Ex, 0, 0, 5);
        m.setCell(Fbx, 0, 0, 0);
        m.setCell(Input, 0, 0, quint8(input));
        const int mins[3] = {10, 20, 0};
        const int maxes[3] = {70, 80, 30};
        // Modes 5, 1 and 7 are accepted; the refused-mode test shows that 6 on channel 0 and 8 on
        // channel 2 are not.
        const int modes[3] = {5, 1, 7};
        for (quint8 c = 0; c < 3; ++c) {
            m.setCell(StartMin, 0, c, quint8(mins[c]));
            m.setCell(StartMax, 0, c, quint8(maxes[c]));
            m.setCell(StartMode, 0, c, quint8(modes[c]));
        }
        // With EFF3 current, the faders after Read must show row 22 and not row 20.
        w.presetListClick(2, 2);   // EFF3, preset 22
        // Clearing here leaves only the Read in frames(); Session's own record keeps everything
        // for cleanup().
        s.processor.clearReceived();
        const testsupport::BarWatch<MainFrm_Small> watch(s.window());
        const QList<QPair<int, int>> &bar = watch.writes;

        emit w.C_Button1(0)->Click();

        const QList<QByteArray> expected = expectedRead();
        // 476 + 5 + 9 = 490.
        QCOMPARE(expected.size(), 490);
        QCOMPARE(s.frames(), expected);
        QVERIFY(s.frames().contains(frame(Read, Eff, 0x16, 30, 0)));
        QVERIFY(s.frames().contains(frame(Read, Music, 13, 28, 0)));
        QVERIFY(s.fixture->prompter.shown.isEmpty());
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        QCOMPARE(bar, testsupport::expectedProgress(490, 489));

        // Every byte stored as it came, the switch cells too.
        for (const TableFrame &t : tableOrder())
            QCOMPARE(int(tableOf(w, t.block).cell(t.preset, t.param).value),
                     cellByte(t.block, t.preset, t.param));
        // The faders show the current effect preset, 22.
        QCOMPARE(w.C_ScrollBar2(3)->value(), cellByte(Eff, 22, 3));
        // Mute reply 1 is on and Lock 0 is off; Ex reply 5 shows on and Fbx 0 shows off.
        QVERIFY(w.C_OptionEx3(0)->value());
        QVERIFY(!w.C_OptionEx3(1)->value());
        QVERIFY(w.C_FlagBar1()->value());
        QVERIFY(!w.C_FlagBar4()->value());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.C_OptionEx2(i)->value(), i == onInput);
        for (int c = 0; c < 3; ++c) {
            // Spins come in threes per channel: channel 1 uses spins 3, 4 and 5, which must show
            // 20, 80 and 1.
            QCOMPARE(w.startPanel().spinValue(3 * c), mins[c]);
            QCOMPARE(w.startPanel().spinValue(3 * c + 1), maxes[c]);
            QCOMPARE(w.startPanel().spinValue(3 * c + 2), modes[c]);
        }
    }

    // A mode reply its spin cannot take ends Read there with the message.
    void readRefusedModeEndsWithMessage_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("framesSent");
        // 476 table frames and 5 panel frames come first.
        QTest::newRow("music mode 6") << 0 << 6 << 481 + 3;
        QTest::newRow("effect mode 8") << 2 << 8 << 481 + 9;
    }
    void readRefusedModeEndsWithMessage()
    {
        QFETCH(int, channel);
        QFETCH(int, mode);
        QFETCH(int, framesSent);
        Session &s = start();
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        // Only the mode cell is set; every other reply keeps the mock's value, which Read accepts.
        s.processor.setCell(StartMode, 0, quint8(channel), quint8(mode));

        emit w.C_Button1(0)->Click();

        QCOMPARE(s.fixture->prompter.shown, QStringList{kReadError});
        QCOMPARE(s.frames().size(), framesSent);
        QCOMPARE(s.frames().last(), frame(Read, StartMode, 0, channel, 0));
        // Read must stop at the refused reply and send nothing after it.
        QVERIFY(s.noFurtherFrames());
        QVERIFY(w.isEnabled());
    }

    void refusedWhileNotConnected_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Read") << 0;
        QTest::newRow("Upload") << 1;
    }
    void refusedWhileNotConnected()
    {
        QFETCH(int, button);
        // The session never connects, so both buttons must refuse at once with the warning.
        Session &s = start(false);
        MainFrm_Small &w = s.window();
        emit w.C_Button1(button)->Click();
        QCOMPARE(s.fixture->prompter.shown, QStringList{kNotConnected});
        QVERIFY(w.isEnabled());
    }

    void uploadFrameSequence_data()
    {
        QTest::addColumn<int>("onInput");
        QTest::addColumn<bool>("mute");
        QTest::newRow("input 1, mute on") << 1 << true;
        QTest::newRow("no input, mute off") << -1 << false;
    }
    void uploadFrameSequence()
    {
        QFETCH(int, onInput);
        QFETCH(bool, mute);
        Session &s = start(true, quickPauseLink());
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        for (const TableFrame &t : tableOrder())
            tableOf(w, t.block).cell(t.preset, t.param).value = quint8(cellByte(t.block, t.preset, t.param));
        console::StartPanel &panel = w.startPanel();
        // Min, max and mode for each of the three channels, in spin order; Upload stores them in
        // that same order.
        const int spins[9] = {10, 70, 3, 0, 60, 5, 25, 25, 7};
        for (int i = 0; i < 9; ++i) {
            QVERIFY(panel.setSpinValue(i, spins[i]));
            panel.spinChange(i);
        }
        // With onInput set to -1 no button is on, and Upload then stores input 3.
        for (int i = 0; i < 3; ++i)
            w.C_OptionEx2(i)->setValue(i == onInput);
        w.C_OptionEx3(0)->setValue(mute);
        w.C_OptionEx3(1)->setValue(true);
        // EX off is stored as 0 and FBX on as 1.
        w.C_FlagBar1()->setValue(false);
        w.C_FlagBar4()->setValue(true);
        const testsupport::BarWatch<MainFrm_Small> watch(s.window());
        const QList<QPair<int, int>> &bar = watch.writes;

        emit w.C_Button1(1)->Click();

        QList<QByteArray> expected;
        for (const TableFrame &t : tableOrder())
            expected << frame(Store, t.block, t.preset, t.address, cellByte(t.block, t.preset, t.param));
        // Upload stores the tables and then the start panel, then the five switches, and ends with
        // one Commit.
        for (int c = 0; c < 3; ++c)
            expected << frame(Store, StartMin, 0, c, spins[3 * c]) << frame(Store, StartMax, 0, c, spins[3 * c + 1])
                     << frame(Store, StartMode, 0, c, spins[3 * c + 2]);
        expected << frame(Store, Mute, 0, 0, mute ? 1 : 0) << frame(Store, Lock, 0, 0, 1)
                 << frame(Store, Ex, 0, 0, 0) << frame(Store, Fbx, 0, 0, 1)
                 << frame(Store, Input, 0, 0, onInput >= 0 ? onInput : 3) << frame(Commit, 0, 0, 0, 0);
        // 476 + 9 + 5 + 1 = 491.
        QCOMPARE(expected.size(), 491);
        QCOMPARE(s.frames(), expected);
        QCOMPARE(bar, testsupport::expectedProgress(491, 490));
        QVERIFY(w.engine().isConnected());
        QVERIFY(w.isEnabled());
        QVERIFY(s.fixture->prompter.shown.isEmpty());
        // The last effect cell, preset 33 column 8, reached the mock at address 180.
        QCOMPARE(s.processor.cell(Eff, 33, 180), quint8(cellByte(Eff, 33, 8)));
    }

    // The commit is awaited like any frame: without its acknowledgement the
    // link drops after the whole set was stored.
    void uploadCommitWithoutAnswerDropsTheLink()
    {
        Session &s = start(true, quickPauseLink());
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        // From the input frame on (answered already) nothing is acknowledged.
        s.processor.setReceiveHook([&s](const mock::ReceivedEntry &e) {
            // The Input store is the last frame before Commit, so only the Commit goes unanswered.
            if (e.bytes.size() == 6 && quint8(e.bytes[2]) == Input && quint8(e.bytes[1]) == Store) {
                s.processor.setAcknowledge(false);
                s.processor.setAnswerReads(false);
            }
        });

        emit w.C_Button1(1)->Click();

        const QList<QByteArray> sent = s.framesBut(Identify);
        // All 491 frames were sent before the link dropped, the Commit included.
        QCOMPARE(sent.size(), 491);
        QCOMPARE(sent.last(), frame(Commit, 0, 0, 0, 0));
        QCOMPARE(s.fixture->prompter.shown, QStringList{kLost});
        // The status label shows the not-connected text once the link has dropped.
        QCOMPARE(w.Label4()->text(), QStringLiteral("未连接"));
        QVERIFY(!w.engine().isConnected());
        QVERIFY(w.isEnabled());
        s.processor.setReceiveHook({});
    }

    // Sync: 42 frames in their order, whatever the current presets and settings.
    void syncFrameSequence_data()
    {
        QTest::addColumn<int>("music");
        QTest::addColumn<int>("mic");
        QTest::addColumn<int>("eff");
        // Effect presets are numbered 20..33, but the list entry passed to presetListClick is eff
        // - 20.
        QTest::newRow("first presets") << 0 << 0 << 20;
        QTest::newRow("MUSIC6, MIC3, EFF6") << 5 << 2 << 25;
    }
    void syncFrameSequence()
    {
        QFETCH(int, music);
        QFETCH(int, mic);
        QFETCH(int, eff);
        Session &s = start();
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        w.presetListClick(0, music);
        w.presetListClick(1, mic);
        w.presetListClick(2, eff - 20);
        // Only the current row of each table gets cellByte values, and those are computed as for
        // row 0. This way the expected frames differ from one data row to the next only in the
        // slot.
        for (int block : {Music, Mic, Eff})
            for (int j = 0; j < tableOf(w, block).width(); ++j)
                tableOf(w, block).cell(block == Music ? music : block == Mic ? mic : eff, j).value
                    = quint8(cellByte(block, 0, j));
        // Mute is set on in the window, but the mock answers 0, so Sync must turn it off.
        w.C_OptionEx3(0)->setValue(true);
        for (int i = 0; i < 3; ++i)
            w.C_OptionEx2(i)->setValue(false);
        // The mock reports volume 70 for channel 1, whose max is set to 60 just below, so the
        // fader must show 60.
        s.processor.setCell(Volume, 0, 1, 70);
        s.processor.setCell(Input, 0, 0, 1);
        QVERIFY(w.startPanel().setSpinValue(4, 60));
        w.startPanel().spinChange(4);
        s.processor.clearReceived();
        const testsupport::BarWatch<MainFrm_Small> watch(s.window());
        const QList<QPair<int, int>> &bar = watch.writes;

        w.SyncDevice();

        QList<QByteArray> expected;
        // Sync sends the 16 + 9 + 9 current-preset cells as Set frames. It then reads the 3
        // volumes and the 5 switches, for 42 frames in all.
        for (int j = 0; j < 16; ++j)
            expected << frame(Set, Music, music, kMusicAddresses[size_t(j)], cellByte(Music, 0, j));
        for (int j = 0; j < 9; ++j)
            expected << frame(Set, Mic, mic, kMicAddresses[size_t(j)], cellByte(Mic, 0, j));
        for (int j = 0; j < 9; ++j)
            expected << frame(Set, Eff, eff, kEffAddresses[size_t(j)], cellByte(Eff, 0, j));
        for (int c = 0; c < 3; ++c)
            expected << frame(Read, Volume, 0, c, 0);
        for (int block : {Mute, Lock, Ex, Fbx, Input})
            expected << frame(Read, block, 0, 0, 0);
        QCOMPARE(expected.size(), 42);
        QCOMPARE(s.frames(), expected);
        QCOMPARE(bar, testsupport::expectedProgress(42, 41));
        QCOMPARE(bar.first(), qMakePair(5, 12));
        QVERIFY(w.isEnabled());
        // The effect values stay: no reset of the effect table.
        QCOMPARE(int(w.tables().EffTable.cell(eff, 0).value), cellByte(Eff, 0, 0));
        QCOMPARE(w.C_ScrollBar4(1)->value(), 60);   // 70 limited to the Max
        QVERIFY(!w.C_OptionEx3(0)->value());
        QVERIFY(w.C_OptionEx2(1)->value());
    }

    // The watchdog drops the link while an Upload waits: the Upload ends at
    // its next frame, and the reconnect's Sync comes only after it.
    void watchdogDropDuringUpload()
    {
        console::LinkModel link = compactwindow::fastLink();
        // Replies delayed by 20 ms make 490 stores take about 9.8 s, well past a heartbeat at 3 s
        // and a watchdog at 4 s. Heartbeats go unechoed as well.
        link.heartbeatMs = 3000;
        link.watchdogMs = 4000;
        Session &s = start(true, link);
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        // Slow answers make the Upload outlast a heartbeat and its watchdog.
        s.processor.setReplyDelayMs(20);
        s.processor.setEchoHeartbeat(false);

        emit w.C_Button1(1)->Click();
        QVERIFY(s.fixture->prompter.shown.contains(kLost));
        QVERIFY(w.isEnabled());

        // The console reconnects later and synchronises then.
        s.processor.setReplyDelayMs(0);
        s.processor.setEchoHeartbeat(true);
        QVERIFY(QTest::qWaitFor([&] { return w.engine().isConnected() && w.isEnabled(); }, 5000));
        const QList<QByteArray> sent = s.framesBut(Identify);
        // Every frame up to the last Store must itself be a Store. There must be no Commit, and
        // exactly 42 Sync frames must follow.
        qsizetype lastStore = -1;
        for (qsizetype i = 0; i < sent.size(); ++i)
            if (quint8(sent[i][1]) == Store)
                lastStore = i;
        // A last Store below 490 means the Upload stopped before it had stored its whole set.
        QVERIFY(lastStore > 0 && lastStore < 490);
        for (qsizetype i = 0; i < lastStore; ++i)
            QCOMPARE(quint8(sent[i][1]), quint8(Store));
        QVERIFY(!sent.contains(frame(Commit, 0, 0, 0, 0)));
        QCOMPARE(sent.size() - lastStore - 1, 42);   // the reconnect's Sync
    }
};

QTEST_MAIN(TestCompactWholeSet)
#include "tst_compact_whole_set.moc"
