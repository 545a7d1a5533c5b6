// Read, Upload and Sync of the whole setting set on the large window, against
// a mock processor on a pty. Expected frames are built here from the
// protocol: block, slot rule and parameter addresses.
#include "connected_window.h"

#include "console_common/start_panel.h"
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button_ex.h"
#include "controls/progress_bar.h"
#include "support/isolation.h"

#include <QElapsedTimer>

#include <array>
#include <atomic>

using bigwindow::Connected;
using bigwindow::frame;
using bigwindow::kKind0Addresses;
using bigwindow::kKind1Addresses;
using bigwindow::kMicAddresses;
using bigwindow::kMusicAddresses;
using bigwindow::kRowA;
using bigwindow::kRowC;
using console_large::MainFrm_Big;

namespace {

using Kinds = std::array<int, 6>;

// Drives the large window's Read, Upload and Sync against a mock processor and checks each frame
// sent, the progress bar, the tables and the panel controls. tableOrder lists every music,
// microphone and effect cell in transfer order. storedSlot maps a preset to its memory slot,
// effKind picks an effect preset's address set, and cellByte gives each cell a distinct value that
// fillProcessorTables plants in the mock. expectedRead and the Upload and Sync tests turn these
// into frame lists that are compared exactly with what the mock received. Each test builds its own
// Connected fixture, so only the user settings isolated once in initTestCase are shared.
const std::vector<int> kRowB{14, 6, 40, 55, 50, 63, 68, 66};
const std::vector<int> kRowD{14, 6, 40, 50, 0x38, 5, 50};
const QString kReadError = QStringLiteral("critical: An error occurred while reading data from target.");
const QString kNotConnected = QStringLiteral("warning: Is not connected to the target.");

enum { Store = 0x00, Read = 0x01, Set = 0x02 };
enum { Music = 0, Mic = 1, Eff = 2 };

// The memory slot of a stored preset.
int storedSlot(int block, int p)
{
    // Effect presets 0..7 sit in slots 20..27 and presets 8..13 in 40..45. For example, effect
    // preset 9 gives 40 + 9 - 8 = 41.
    if (block == Eff)
        return p < 8 ? 20 + p : 40 + p - 8;
    // Music and microphone presets 0..5 keep their number as slot, and 6..11 move to 40..45. For
    // example, music preset 7 gives 40 + 7 - 6 = 41.
    return p < 6 ? p : 40 + p - 6;
}

// Presets 0..3 are always kind 0 and 4..7 always kind 1. Presets 8..13 take the kind of group p -
// 8, where any non-zero group byte counts as kind 1. For example, p = 10 with groups {0, 0, 2,
// ...} gives kind 1.
int effKind(int p, const Kinds &groups)
{
    return p < 4 ? 0 : p < 8 ? 1 : (groups[static_cast<size_t>(p - 8)] != 0 ? 1 : 0);
}

// Kind 0 moves 8 cells per preset and kind 1 moves 7, as the checks in readFrameSequenceAndTables
// expect.
const std::vector<int> &effAddresses(int kind)
{
    return kind == 0 ? kKind0Addresses : kKind1Addresses;
}

// A distinct byte per table cell, for the mock to answer and the console to store.
int cellByte(int block, int p, int j)
{
    // The result always lies in 1..90, so no cell is ever zero. For example, effect preset 3,
    // parameter 1 gives (62 + 21 + 3) % 90 + 1 = 87.
    return (block * 31 + p * 7 + j * 3) % 90 + 1;
}

// One table cell in transfer order: param is the column index in the console's table, and address
// is the protocol address that column is sent to.
struct TableFrame
{
    int block;
    int preset;
    int param;
    int address;
};

// Every table cell in the order Read and Upload move them.
std::vector<TableFrame> tableOrder(const Kinds &groups)
{
    // With every group of kind 0 this yields 144 music, 108 microphone and 108 effect cells, 360
    // in all. Each group of kind 1 removes one effect cell.
    std::vector<TableFrame> out;
    for (int p = 0; p < 12; ++p)
        for (int j = 0; j < 12; ++j)
            out.push_back({Music, p, j, kMusicAddresses[static_cast<size_t>(j)]});
    for (int p = 0; p < 12; ++p)
        for (int j = 0; j < 9; ++j)
            out.push_back({Mic, p, j, kMicAddresses[static_cast<size_t>(j)]});
    // Effect presets are not uniform: the address set, and so the cell count, follows each
    // preset's kind.
    for (int p = 0; p < 14; ++p) {
        const std::vector<int> &a = effAddresses(effKind(p, groups));
        for (int j = 0; j < static_cast<int>(a.size()); ++j)
            out.push_back({Eff, p, j, a[static_cast<size_t>(j)]});
    }
    return out;
}

// Read sends a read for each table cell, then the seven panel switches, then min, max and mode for
// each channel, then the start group. For example, all-kind-0 groups give 360 + 7 + 9 + 1 = 377
// frames.
QList<QByteArray> expectedRead(const Kinds &groups)
{
    QList<QByteArray> out;
    for (const TableFrame &t : tableOrder(groups))
        out << frame(Read, t.block, storedSlot(t.block, t.preset), t.address, 0);
    for (int block : {7, 8, 10, 9, 15, 14, 12})   // MUTE LOCK EX FBX SAVEMODE GROUPMODE INPUT
        out << frame(Read, block, 0, 0, 0);
    // Blocks 4, 5 and 3 carry min, max and mode; they are read channel by channel, so channel 0's
    // mode is the third frame of this section.
    for (int c = 0; c < 3; ++c)
        out << frame(Read, 4, 0, c, 0) << frame(Read, 5, 0, c, 0) << frame(Read, 3, 0, c, 0);
    // The start group is block 3 at address 3, the slot just past the three channel modes.
    out << frame(Read, 3, 0, 3, 0);                // start group
    return out;
}

using testsupport::expectedProgress;
using BarWatch = testsupport::BarWatch<MainFrm_Big>;

// Group kinds live in block 16, slot 0, one address per group. Sync and connect read them before
// any effect preset is handled.
void setGroupKinds(mock::MockProcessor &m, const Kinds &kinds)
{
    for (int g = 0; g < 6; ++g)
        m.setCell(16, 0, static_cast<quint8>(g), static_cast<quint8>(kinds[static_cast<size_t>(g)]));
}

// Plants cellByte values at the slot and address Read will ask for, so each table cell can be
// traced back to the frame that filled it.
void fillProcessorTables(mock::MockProcessor &m, const Kinds &groups)
{
    for (const TableFrame &t : tableOrder(groups))
        m.setCell(static_cast<quint8>(t.block), static_cast<quint8>(storedSlot(t.block, t.preset)),
                  static_cast<quint8>(t.address), static_cast<quint8>(cellByte(t.block, t.preset, t.param)));
}

// Both pauses are cut to 1 ms so that Upload tests do not wait out the multi-second pauses that
// uploadPauses measures with fastLink's own settings.
console::LinkModel quickCommitLink()
{
    console::LinkModel m = bigwindow::fastLink();
    m.commitPauseStepMs = 1;
    m.zeroValuePauseMs = 1;
    return m;
}

} // namespace

// Each slot builds a fresh Connected fixture, drives one operation through the window's buttons or
// public calls, and then checks frames, prompts, enabling and the progress state.
class TestWholeSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    void readFrameSequenceAndTables_data()
    {
        QTest::addColumn<Kinds>("groups");
        QTest::addColumn<int>("count");
        // 377 is 360 table cells plus 17 panel frames. Six kind-1 groups drop one effect cell
        // each, giving 371.
        QTest::newRow("every group kind 0") << Kinds{0, 0, 0, 0, 0, 0} << 377;
        QTest::newRow("every group kind 1") << Kinds{1, 1, 1, 1, 1, 1} << 371;
        // The non-zero bytes 2, 1 and 255 make three groups kind 1, so 377 - 3 = 374.
        QTest::newRow("mixed, non-zero byte is kind 1") << Kinds{2, 0, 0, 1, 0, 255} << 374;
    }
    void readFrameSequenceAndTables()
    {
        QFETCH(Kinds, groups);
        QFETCH(int, count);
        Connected c;
        setGroupKinds(c.processor, groups);
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        fillProcessorTables(c.processor, groups);
        // The spare cell of a kind-1 preset is neither read nor changed.
        w.tables().EffTable.cell(4, 7).value = 99;
        w.C_ProgressBar1()->setValue(100);
        BarWatch bar(w);

        // Click runs the whole Read before returning, so the frames and the tables can be checked
        // right after.
        emit w.C_Button1(0)->Click();

        const QList<QByteArray> expected = expectedRead(groups);
        QCOMPARE(expected.size(), count);
        QCOMPARE(c.frames(), expected);
        QCOMPARE(bar.writes, expectedProgress(count, 360));
        QVERIFY(!bar.enabledDuring);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        QVERIFY(c.fixture->prompter.shown.isEmpty());

        const console::ConsoleTables &t = w.tables();
        for (int p = 0; p < 12; ++p) {
            for (int j = 0; j < 12; ++j)
                QCOMPARE(int(t.MusicTable.cell(p, j).value), cellByte(Music, p, j));
            for (int j = 0; j < 9; ++j)
                QCOMPARE(int(t.MicTable.cell(p, j).value), cellByte(Mic, p, j));
        }
        // Effect presets 2, 3, 6 and 7 do not take the processor's bytes. They hold these fixed
        // rows: 8 values for the kind-0 presets 2 and 3, and 7 for the kind-1 presets 6 and 7.
        const std::map<int, const std::vector<int> *> locked{{2, &kRowA}, {3, &kRowB}, {6, &kRowC}, {7, &kRowD}};
        for (int p = 0; p < 14; ++p) {
            // Only the cells the preset's kind moves are compared, so a kind-1 preset's spare
            // column is skipped.
            const int n = effKind(p, groups) == 0 ? 8 : 7;
            for (int j = 0; j < n; ++j) {
                const auto row = locked.find(p);
                const int want = row != locked.end() ? (*row->second)[static_cast<size_t>(j)] : cellByte(Eff, p, j);
                QCOMPARE(int(t.EffTable.cell(p, j).value), want);
            }
        }
        QCOMPARE(int(t.EffTable.cell(4, 7).value), 99);
        // The faders show the current presets' cells.
        QCOMPARE(w.C_ScrollBar7(1)->value(), cellByte(Music, t.CurrentMusicPreset, 1));
    }

    // Panel replies: the switches, the input select, the mode and the start panel.
    void readPanelSettings_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("groupMode");
        QTest::addColumn<int>("onInput");   // -1: none
        // Inputs 0..3 each select one of four buttons. Input 3 selects the fourth one even though
        // it is hidden.
        QTest::newRow("input 3 turns on the hidden fourth button") << 3 << 0 << 3;
        QTest::newRow("input 4 leaves all off") << 4 << 0 << -1;
        // Any input of 4 or above clears all four buttons instead of failing the Read.
        QTest::newRow("input 200 leaves all off, group mode 2") << 200 << 2 << -1;
        QTest::newRow("input 0, group mode 1") << 0 << 1 << 0;
    }
    void readPanelSettings()
    {
        QFETCH(int, input);
        QFETCH(int, groupMode);
        QFETCH(int, onInput);
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        mock::MockProcessor &m = c.processor;
        m.setCell(7, 0, 0, 1);    // MUTE
        m.setCell(8, 0, 0, 0);    // LOCK
        m.setCell(10, 0, 0, 5);   // EX: any non-zero byte is on
        m.setCell(9, 0, 0, 1);    // FBX
        m.setCell(15, 0, 0, 0);   // SAVEMODE
        m.setCell(14, 0, 0, static_cast<quint8>(groupMode));
        m.setCell(12, 0, 0, static_cast<quint8>(input));
        const int mins[3] = {10, 20, 0};
        const int maxes[3] = {70, 80, 30};
        const int modes[3] = {5, 1, 7};
        for (quint8 ch = 0; ch < 3; ++ch) {
            m.setCell(4, 0, ch, static_cast<quint8>(mins[ch]));
            m.setCell(5, 0, ch, static_cast<quint8>(maxes[ch]));
            m.setCell(3, 0, ch, static_cast<quint8>(modes[ch]));
        }
        m.setCell(3, 0, 3, 4);    // start group
        BarWatch bar(w);

        w.ReadAll();

        // With no group kinds planted, the count equals the all-kind-0 figure of 377.
        QCOMPARE(c.frames().size(), 377);
        QVERIFY(c.fixture->prompter.shown.isEmpty());
        QVERIFY(!bar.enabledDuring);   // also after the mode was applied
        QVERIFY(w.isEnabled());
        QCOMPARE(w.C_OptionEx3(0)->value(), true);
        QCOMPARE(w.C_OptionEx3(1)->value(), false);
        QCOMPARE(w.C_FlagBar1()->value(), true);
        QCOMPARE(w.C_FlagBar4()->value(), true);
        QCOMPARE(w.Check1()->value(), false);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.C_OptionEx2(i)->value(), i == onInput);
        QCOMPARE(int(w.tables().GroupMode), groupMode);
        // Picture7 is shown exactly when the group mode read back is non-zero.
        QCOMPARE(w.picture(QStringLiteral("Picture7"))->isVisibleTo(&w), groupMode != 0);
        console::StartPanel &panel = w.startPanel();
        for (int ch = 0; ch < 3; ++ch) {
            QCOMPARE(panel.spinValue(3 * ch), mins[ch]);
            QCOMPARE(panel.spinValue(3 * ch + 1), maxes[ch]);
            QCOMPARE(panel.spinValue(3 * ch + 2), modes[ch]);
            // In-range min, max and mode values leave every spin unmarked.
            QVERIFY(!panel.isRed(3 * ch));
        }
        // The start group read from block 3, address 3 fills the spins at 9, 12 and 15, all with
        // the same value.
        for (int g : {9, 12, 15})
            QCOMPARE(panel.spinValue(g), 4);
    }

    // A reply the panel refuses ends Read at that frame with its message.
    void readRefusedReplyEndsWithMessage_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("framesSent");
        // 360 table frames with every group of kind 0, 7 panel frames.
        QTest::newRow("music mode 6") << 3 << 0 << 6 << 367 + 3;
        QTest::newRow("effect mode 8") << 3 << 2 << 8 << 367 + 9;
        QTest::newRow("microphone max 81") << 5 << 1 << 81 << 367 + 5;
        // The start group is the last frame, so a refused one ends Read at frame 377.
        QTest::newRow("start group 6") << 3 << 3 << 6 << 377;
    }
    void readRefusedReplyEndsWithMessage()
    {
        QFETCH(int, block);
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(int, framesSent);
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        c.processor.setCell(static_cast<quint8>(block), 0, static_cast<quint8>(address), static_cast<quint8>(value));
        // Spin 2 is channel 0's mode. A refused music mode must leave it as it was.
        const int modeBefore = w.startPanel().spinValue(2);

        emit w.C_Button1(0)->Click();

        QCOMPARE(c.fixture->prompter.shown, QStringList{kReadError});
        QCOMPARE(c.frames().size(), framesSent);
        // The last frame sent is the read of the refused cell, and noFurtherFrames confirms that
        // Read did not go on past it.
        QCOMPARE(c.frames().last(), frame(Read, block, 0, address, 0));
        QVERIFY(c.noFurtherFrames());
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        if (block == 3 && address == 0)
            QCOMPARE(w.startPanel().spinValue(2), modeBefore);
    }

    // A Read cut off by a missing reply: the link's warning only, and the
    // faders show the cells read so far.
    void readCutOffShowsTableValues()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        // Kinds{} is all zero, so all groups are kind 0.
        fillProcessorTables(c.processor, Kinds{});
        std::atomic<int> seen{0};
        c.processor.setReceiveHook([&](const mock::ReceivedEntry &e) {
            // Only six-byte frames count. After the 20th, reads go unanswered, so the 21st frame
            // sent gets no reply and times out.
            if (e.bytes.size() == 6 && ++seen == 20)
                c.processor.setAnswerReads(false);
        });

        w.ReadAll();

        QCOMPARE(c.frames().size(), 21);
        QVERIFY(!c.fixture->prompter.shown.contains(kReadError));
        QVERIFY(!c.fixture->prompter.shown.isEmpty());   // the link's time-out warning
        QVERIFY(!w.engine().isConnected());
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        // The band faders (0..40) of preset 0, read before the cut.
        for (int j = 1; j <= 7; ++j)
            QCOMPARE(w.C_ScrollBar7(j)->value(), cellByte(Music, 0, j));
        // The hook captures locals by reference, so it is cleared before the slot returns.
        c.processor.setReceiveHook({});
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
        // A processor of another model: the port answers, the window never connects.
        Connected c(false);
        // This identification answer is not accepted by the window, so the port replies but no
        // connection is made.
        c.processor.setIdentifyAnswer(0x75);
        c.processor.start();
        testsupport::mapPort(1, c.processor.devicePath());
        MainFrm_Big &w = c.window();
        // The first frame shows the window has tried to identify. The prompts from that attempt
        // are then cleared so only the button's own message is compared.
        QVERIFY(QTest::qWaitFor([&] { return !c.frames().isEmpty(); }, 3000));
        QVERIFY(!w.engine().isConnected());
        c.fixture->prompter.shown.clear();
        w.C_ProgressBar1()->setValue(37);

        emit w.C_Button1(button)->Click();

        QCOMPARE(c.fixture->prompter.shown, QStringList{kNotConnected});
        for (const QByteArray &f : c.frames())
            QCOMPARE(quint8(f.at(1)), quint8(0xE2));   // identification only
        QVERIFY(w.isEnabled());
        QCOMPARE(w.C_ProgressBar1()->property("Value").toInt(), 37);
        QVERIFY(!w.engine().state().ProgressActive);
    }

    void uploadFrameSequence_data()
    {
        QTest::addColumn<Kinds>("groups");
        QTest::addColumn<int>("onInput");
        QTest::addColumn<bool>("mute");
        QTest::newRow("kinds 0, input 2, mute on") << Kinds{0, 0, 0, 0, 0, 0} << 2 << true;
        QTest::newRow("mixed kinds, no input, mute off") << Kinds{1, 0, 3, 0, 0, 1} << -1 << false;
    }
    void uploadFrameSequence()
    {
        QFETCH(Kinds, groups);
        QFETCH(int, onInput);
        QFETCH(bool, mute);
        // Upload ends with a paused commit, and the quick link keeps this test from waiting in
        // real time.
        Connected c(true, quickCommitLink());
        setGroupKinds(c.processor, groups);
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        console::ConsoleTables &t = w.tables();
        const std::vector<TableFrame> cells = tableOrder(groups);
        for (const TableFrame &f : cells) {
            console::ParamTable &table = f.block == Music ? t.MusicTable : f.block == Mic ? t.MicTable : t.EffTable;
            table.cell(f.preset, f.param).value = static_cast<quint8>(cellByte(f.block, f.preset, f.param));
        }
        console::StartPanel &panel = w.startPanel();
        // Values come in triplets per channel: min, max, mode.
        const int spins[9] = {10, 70, 3, 0, 60, 5, 25, 25, 7};
        for (int i = 0; i < 9; ++i) {
            QVERIFY(panel.setSpinValue(i, spins[i]));
            // spinChange commits each spin's value, and Upload sends those committed values.
            panel.spinChange(i);
        }
        // Typed but not committed: the spin is uploaded, not the box.
        panel.setText(0, QStringLiteral("33"));
        w.C_OptionEx3(0)->setValue(mute);
        // LOCK, EX, FBX and SAVEMODE are set here so that each store value below can be traced to
        // its own control.
        w.C_OptionEx3(1)->setValue(true);
        w.C_FlagBar1()->setValue(false);
        w.C_FlagBar4()->setValue(true);
        w.Check1()->setValue(false);
        for (int i = 0; i < 4; ++i)
            w.C_OptionEx2(i)->setValue(i == onInput);
        BarWatch bar(w);

        emit w.C_Button1(1)->Click();

        QList<QByteArray> expected;
        for (const TableFrame &f : cells)
            expected << frame(Store, f.block, storedSlot(f.block, f.preset), f.address, cellByte(f.block, f.preset, f.param));
        for (int ch = 0; ch < 3; ++ch)
            expected << frame(Store, 4, 0, ch, spins[3 * ch]) << frame(Store, 5, 0, ch, spins[3 * ch + 1])
                     << frame(Store, 3, 0, ch, spins[3 * ch + 2]);
        // Upload sends no group mode, and its panel order (MUTE, LOCK, EX, FBX, SAVEMODE, INPUT)
        // differs from Read's.
        expected << frame(Store, 7, 0, 0, mute ? 1 : 0) << frame(Store, 8, 0, 0, 1) << frame(Store, 10, 0, 0, 0)
                 << frame(Store, 9, 0, 0, 1) << frame(Store, 15, 0, 0, 0)
                 << frame(Store, 12, 0, 0, onInput < 0 ? 4 : onInput);
        // The commit frame has 0xEF at byte 1 and closes every complete Upload.
        expected << QByteArray::fromHex("CDEF00000000");
        int kind0Groups = 0;
        for (int k : groups)
            kind0Groups += k == 0 ? 1 : 0;
        // That is 360 minus one per kind-1 group for the cells, plus 9 + 6 + 1: 376 - (6 -
        // kind0Groups) = 370 + kind0Groups.
        QCOMPARE(expected.size(), 370 + kind0Groups);
        QCOMPARE(c.frames(), expected);
        QCOMPARE(bar.writes, expectedProgress(expected.size(), 365));
        QVERIFY(!bar.enabledDuring);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        QVERIFY(c.fixture->prompter.shown.isEmpty());
    }

    // The commit's pause (5 s in steps) keeps the window disabled; MUTE off
    // pauses 1.5 s before its acknowledgement is awaited. Real pauses.
    void uploadPauses()
    {
        console::LinkModel link = bigwindow::fastLink();
        // A 4 s reply time-out is set for this test.
        link.replyTimeoutMs = 4000;
        Connected c(true, link);
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        w.C_OptionEx3(0)->setValue(false);   // MUTE off
        // The hook and the probe may look at this flag at different times, hence the atomic.
        std::atomic<bool> committed{false};
        c.processor.setReceiveHook([&](const mock::ReceivedEntry &e) {
            if (e.bytes == QByteArray::fromHex("CDEF00000000"))
                committed = true;
        });
        bool enabledInPause = false;
        QTimer probe;
        // Every 100 ms after the commit was seen, the probe records whether the window was ever
        // enabled during the pause.
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (committed)
                enabledInPause |= w.isEnabled();
        });
        probe.start(100);

        w.UploadAll();
        // UploadAll returns only after the commit pause, so this stamp marks the end of it.
        const qint64 endedAt = mock::MockProcessor::nowUs();
        c.processor.setReceiveHook({});

        const QList<mock::ReceivedEntry> frames = c.processor.frames();
        QVERIFY(committed);
        QVERIFY(!enabledInPause);
        QVERIFY(w.isEnabled());
        int mute = -1;
        int commit = -1;
        for (int i = 0; i < frames.size(); ++i) {
            if (frames[i].bytes == frame(Store, 7, 0, 0, 0))
                mute = i;
            else if (frames[i].bytes == QByteArray::fromHex("CDEF00000000"))
                commit = i;
        }
        // mute > 0 guarantees the frame before MUTE exists for the timing checks. The commit must
        // come after MUTE.
        QVERIFY(mute > 0 && commit > mute);
        // With MUTE off, LOCK follows directly. Its value 0 comes from the control's state in this
        // fixture.
        QCOMPARE(frames[mute + 1].bytes, frame(Store, 8, 0, 0, 0));
        // A frame is stamped when the mock got round to reading it, which a
        // loaded machine delays. The frame before a paused one was answered
        // on that stamp, and the paused one was written after the answer
        // came: the pause is measured from there, with no early slack.
        const auto sinceUs = [&](qint64 us, int i) { return us - frames[i - 1].atUs; };
        QVERIFY2(sinceUs(endedAt, commit) >= 5000 * 1000, qPrintable(QString::number(sinceUs(endedAt, commit))));
        QVERIFY2(sinceUs(frames[mute + 1].atUs, mute) >= 1500 * 1000,
                 qPrintable(QString::number(sinceUs(frames[mute + 1].atUs, mute))));
        // The MUTE frame itself follows its predecessor within 1 s, so the 1.5 s pause falls after
        // MUTE is written and not before it.
        QVERIFY(frames[mute].atUs - frames[mute - 1].atUs < 1000 * 1000);
    }

    // A store frame without acknowledgement ends Upload: nothing follows it,
    // no commit.
    void uploadStopsAtMissingAck()
    {
        Connected c(true, quickCommitLink());
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        std::atomic<int> seen{0};
        // Frame 301 is an effect cell.
        c.processor.setReceiveHook([&](const mock::ReceivedEntry &e) {
            // After 300 acknowledged frames the mock stops answering. The 301st frame is the 49th
            // effect cell, since 252 music and microphone cells come first.
            if (e.bytes.size() == 6 && ++seen == 300)
                c.processor.setSilent(true);   // and no reconnect while the test looks
        });

        w.UploadAll();

        const QList<QByteArray> sent = c.frames();
        QCOMPARE(sent.size(), 301);
        // Byte 2 is the block, so the unanswered frame is an effect store.
        QCOMPARE(sent.last().at(1), char(Store));
        QCOMPARE(sent.last().at(2), char(Eff));
        // The connect timer may identify and sync again; no store or commit follows.
        QTest::qWait(600);
        const QList<QByteArray> later = c.frames();
        for (int i = sent.size(); i < later.size(); ++i)
            QVERIFY(quint8(later[i].at(1)) != Store && quint8(later[i].at(1)) != 0xEF);
        QVERIFY(!w.engine().isConnected());
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        c.processor.setReceiveHook({});
    }

    // Sync runs after every connect: group kinds, the effect defaults, the
    // three current presets pushed, volumes and the panel read back.
    void syncAfterConnect()
    {
        Connected c;
        setGroupKinds(c.processor, Kinds{0, 1, 0, 0, 0, 0});
        c.processor.setCell(6, 0, 0, 70);   // music volume above its Max box
        c.processor.setCell(6, 0, 1, 90);   // above the fader's 80
        c.processor.setCell(14, 0, 0, 1);   // group mode
        c.processor.setCell(12, 0, 0, 2);
        // Connecting runs Sync on its own, so waiting for isConnected also waits for Sync.
        QVERIFY(QTest::qWaitFor([&] { return c.window().engine().isConnected(); }, 3000));
        MainFrm_Big &w = c.window();

        QList<QByteArray> expected;
        // The identification frame is included here because this slot checks the connect itself.
        expected << frame(0xE2, 0, 0, 0, 0x82);
        for (int g = 0; g < 6; ++g)
            expected << frame(Read, 16, 0, g, 0);
        expected << bigwindow::setFrames(Music, 0, kMusicAddresses, bigwindow::kMusicDefaults)
                 << bigwindow::setFrames(Mic, 0, kMicAddresses, bigwindow::kMicDefaults)
                 << bigwindow::setFrames(Eff, 20, kKind0Addresses, kRowA);
        for (int ch = 0; ch < 3; ++ch)
            expected << frame(Read, 6, 0, ch, 0);
        // Sync reads the panel in its own order, with FBX after GROUPMODE, unlike Read.
        for (int block : {7, 8, 10, 15, 14, 9, 12})   // MUTE LOCK EX SAVEMODE GROUPMODE FBX INPUT
            expected << frame(Read, block, 0, 0, 0);
        // 1 identification + 6 group kinds + 12 + 9 + 8 pushed cells + 3 volumes + 7 panel reads =
        // 46.
        QCOMPARE(c.frames().size(), 46);
        QCOMPARE(c.frames(), expected);
        QCOMPARE(int(w.tables().GroupEffectKind[1]), 1);
        QCOMPARE(int(w.tables().GroupMode), 1);
        QVERIFY(w.C_OptionEx2(2)->value());
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
        // Channel 1 read 90, and the fader caps it at 80.
        QCOMPARE(w.C_ScrollBar4(1)->value(), 80);
        QCOMPARE(w.C_ScrollBar4(2)->value(), 40);
    }

    // Sync called again: an effect preset of kind 1 pushes 7 cells; the
    // defaults replace effect values, the music preset goes as it is; a Max
    // box without a number limits by its spin and does not end Sync.
    void syncFromWindow_data()
    {
        QTest::addColumn<int>("effPreset");
        QTest::addColumn<int>("count");
        // 6 + 12 + 9 + 8 + 3 + 7 = 45 for a kind-0 preset. A kind-1 preset pushes one cell fewer,
        // giving 44.
        QTest::newRow("kind 0 preset") << 1 << 45;
        QTest::newRow("kind 1 preset") << 5 << 44;
    }
    void syncFromWindow()
    {
        QFETCH(int, effPreset);
        QFETCH(int, count);
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        console::ConsoleTables &t = w.tables();
        t.CurrentEffPreset = static_cast<quint8>(effPreset);
        // The default row replaces this 3, so it never appears in a frame.
        t.EffTable.cell(effPreset, 0).value = 3;     // replaced by the default
        t.MusicTable.cell(0, 2).value = 33;          // pushed as it is
        c.processor.setCell(6, 0, 0, 70);
        console::StartPanel &panel = w.startPanel();
        QVERIFY(panel.setSpinValue(1, 60));
        panel.spinChange(1);
        panel.setText(1, QString());                 // no number in the Max box
        w.C_ProgressBar1()->setValue(100);
        BarWatch bar(w);

        w.SyncDevice();

        QList<QByteArray> expected;
        for (int g = 0; g < 6; ++g)
            expected << frame(Read, 16, 0, g, 0);
        std::vector<int> music = bigwindow::kMusicDefaults;
        music[2] = 33;
        expected << bigwindow::setFrames(Music, 0, kMusicAddresses, music)
                 << bigwindow::setFrames(Mic, 0, kMicAddresses, bigwindow::kMicDefaults);
        // Preset 1 is kind 0 and pushes kRowB. Preset 5 is kind 1 and pushes kRowD. Both go to
        // slot 20.
        if (effPreset == 1)
            expected << bigwindow::setFrames(Eff, 20, kKind0Addresses, kRowB);
        else
            expected << bigwindow::setFrames(Eff, 20, kKind1Addresses, kRowD);
        for (int ch = 0; ch < 3; ++ch)
            expected << frame(Read, 6, 0, ch, 0);
        for (int block : {7, 8, 10, 15, 14, 9, 12})
            expected << frame(Read, block, 0, 0, 0);
        QCOMPARE(expected.size(), count);
        QCOMPARE(c.frames(), expected);
        QCOMPARE(bar.writes, expectedProgress(count, 40));
        QVERIFY(!bar.enabledDuring);
        QVERIFY(w.isEnabled());
        QCOMPARE(w.C_ScrollBar4(0)->value(), 60);
        QVERIFY(c.fixture->prompter.shown.isEmpty());
    }
    // A push without acknowledgement ends Sync silently, beyond the link's warning.
    void syncStopsAtMissingAck()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        c.processor.setAcknowledge(false);

        w.SyncDevice();

        // The first push is the only one sent. With no acknowledgement, Sync stops there and the
        // link shows its time-out warning.
        QCOMPARE(c.frames().size(), 7);   // six group kinds, the first push
        QCOMPARE(c.frames().last(), frame(Set, Music, 0, kMusicAddresses[0], bigwindow::kMusicDefaults[0]));
        QCOMPARE(c.fixture->prompter.shown,
                 QStringList{QStringLiteral("warning: Target communication and connection timeout, disconnected. ")});
        QVERIFY(w.isEnabled());
        QVERIFY(!w.engine().state().ProgressActive);
    }

    // The window closed while an operation waits: the operation ends
    // without touching it.
    void windowDeletedDuringOperation_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("Read") << 0;
        QTest::newRow("Upload") << 1;
        QTest::newRow("Sync") << 2;
    }
    void windowDeletedDuringOperation()
    {
        QFETCH(int, operation);
        Connected c;
        QVERIFY(c.waitConnected());
        // A 20 ms delay per reply keeps each operation running well past the 150 ms at which the
        // window is destroyed.
        c.processor.setReplyDelayMs(20);
        // The fixture's window is destroyed from the event loop while the operation waits for a
        // reply.
        QTimer::singleShot(150, [&] { c.fixture->window.reset(); });
        MainFrm_Big &w = c.window();
        if (operation == 0)
            w.ReadAll();
        else if (operation == 1)
            w.UploadAll();
        else
            w.SyncDevice();
        // The call returns after the window has gone, and no frame may be sent afterwards, as the
        // 300 ms wait then checks.
        QVERIFY(!c.fixture->window);
        const int sent = c.frames().size();
        QVERIFY(sent > 0);
        QTest::qWait(300);
        QCOMPARE(c.frames().size(), sent);
    }
};

QTEST_MAIN(TestWholeSet)
#include "tst_whole_set.moc"
