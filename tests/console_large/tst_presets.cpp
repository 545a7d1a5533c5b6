// The preset lists in normal mode, against a mock processor on a pty.
#include "connected_window.h"

#include "console_common/start_box.h"
#include "console_common/start_spin.h"
#include "controls/c_scroll_bar.h"
#include "controls/combo_box.h"
#include "console_large/large_model.h"
#include "support/isolation.h"

#include <QImage>
#include <QLabel>
#include <QTimer>

using bigwindow::Connected;
using bigwindow::setFrames;
using console::ConsoleWindow;
using console_large::MainFrm_Big;


namespace {

controls::C_ComboBox *list(MainFrm_Big &w, int l)
{
    return l == 0 ? w.C_ComboBox1() : l == 1 ? w.C_ComboBox2() : w.C_ComboBox3();
}

// As the user's choice on the open list: the face shows it, then Click.
void choose(MainFrm_Big &w, int l, int index)
{
    list(w, l)->setTopIndex(index);
    emit list(w, l)->Click(index);
}

// What every label, start box and spin of the window looks like.
QList<QImage> looks(QWidget &w)
{
    QList<QImage> out;
    for (QLabel *l : w.findChildren<QLabel *>())
        if (!l->isHidden())
            out << l->grab().toImage();
    for (console::StartBox *b : w.findChildren<console::StartBox *>())
        if (!b->isHidden())
            out << b->grab().toImage();
    for (console::StartSpin *s : w.findChildren<console::StartSpin *>())
        if (!s->isHidden())
            out << s->grab().toImage();
    return out;
}

// A console whose effect list names its presets in another order than its
// rows: the handler must take the preset from the entry.
struct ReorderedConsole : console::ConsoleWindow
{
    ReorderedConsole(const console::ModelDescription &model, comm::RS232Port &port)
        : ConsoleWindow(model, bigwindow::fastLink(), port)
    {
        fillAddresses();
        fillPresetLists();
        connectPresetLists();
        LoadDefaults(false);
        startLink();
    }
};

console::ModelDescription reorderedModel()
{
    console::ModelDescription m = console_large::largeModel();
    m.lists.effect = {{QStringLiteral("EFF2"), 5}, {QStringLiteral("KTV2"), 1}};
    return m;
}

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Each list pushes exactly the chosen preset's cells, in rising
    // parameter order; the large model's slot byte is 0, or 20 for effects.
    void pushesTheChosenPreset_data()
    {
        using namespace bigwindow;
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<QByteArray>>("expected");
        std::vector<int> music4 = kMusicDefaults;
        music4[1] = 33; // the cell the test changes in MUSIC4
        QTest::newRow("MUSIC4") << 0 << 3 << setFrames(0, 0, kMusicAddresses, music4);
        QTest::newRow("MIC2") << 1 << 1 << setFrames(1, 0, kMicAddresses, kMicDefaults);
        QTest::newRow("KTV1") << 2 << 0 << setFrames(2, 0x14, kKind0Addresses, kRowA);
        QTest::newRow("EFF1") << 2 << 4 << setFrames(2, 0x14, kKind1Addresses, kRowC);
        QTest::newRow("KTV2") << 2 << 1
                              << setFrames(2, 0x14, kKind0Addresses, {14, 6, 40, 55, 50, 63, 68, 66});
    }
    void pushesTheChosenPreset()
    {
        QFETCH(int, list);
        QFETCH(int, index);
        QFETCH(QList<QByteArray>, expected);
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        w.tables().MusicTable.cell(3, 1).value = 33;

        choose(w, list, index);

        QCOMPARE(c.frames(), expected);
        QVERIFY(w.isEnabled());
        console::ConsoleTables &t = w.tables();
        const int current[] = {t.CurrentMusicPreset, t.CurrentMicPreset, t.CurrentEffPreset};
        const int last[] = {t.LastMusicIndex, t.LastMicIndex, t.LastEffIndex};
        QCOMPARE(current[list], index);
        QCOMPARE(last[list], index);
        QVERIFY(c.fixture->prompter.shown.isEmpty());
    }

    // The preset comes from the list's entry, not from its row.
    void presetFromTheListEntry()
    {
        mock::MockProcessor processor;
        QVERIFY(processor.start());
        bigwindow::Fixture f(bigwindow::fastLink(),
                             [&] { testsupport::mapPort(1, processor.devicePath()); });
        f.window.reset(); // only one console on the port
        static const console::ModelDescription model = reorderedModel();
        ReorderedConsole w(model, f.port);
        QVERIFY(QTest::qWaitFor([&] { return w.engine().isConnected(); }, 3000));
        processor.clearReceived();

        emit w.C_ComboBox3()->Click(0);

        QCOMPARE(w.tables().CurrentEffPreset, quint8(5));
        QCOMPARE(w.tables().LastEffIndex, quint8(0));
        QList<QByteArray> sent;
        for (const mock::ReceivedEntry &e : processor.frames())
            sent << e.bytes;
        using namespace bigwindow;
        QCOMPARE(sent, setFrames(2, 0x14, kKind1Addresses, {14, 6, 40, 50, 0x38, 5, 50}));
    }

    // Not connected: the lists change the screen and the state only.
    void notConnectedChangesOnlyTheScreen()
    {
        Connected c(false);
        MainFrm_Big &w = c.window();
        w.tables().MusicTable.cell(2, 1).value = 31;
        w.tables().MicTable.cell(5, 8).value = 4;

        choose(w, 0, 2);
        choose(w, 1, 5);
        choose(w, 2, 5); // EFF2

        QVERIFY(!w.engine().isConnected());
        QCOMPARE(w.C_ScrollBar7(1)->value(), 31);
        QCOMPARE(w.C_ScrollBar1(8)->value(), 4);
        // EFF2 is an echo-and-reverb preset: its page is shown, REV Time 3.8s.
        QVERIFY(!w.C_ScrollBar2(0)->isHidden());
        QVERIFY(w.C_ScrollBar3(0)->isHidden());
        QCOMPARE(w.C_ScrollBar2(4)->value(), 0x38);
        QCOMPARE(w.tables().CurrentEffPreset, quint8(5));
        QVERIFY(w.isEnabled());
        QVERIFY(c.processor.frames().isEmpty());
    }

    // The first failed transaction ends the push; the window is enabled again.
    void failedTransactionEndsThePush()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        // Silent: no acknowledgement, and no reconnect (with its Sync) while the test looks.
        c.processor.setSilent(true);

        choose(w, 0, 1);

        QCOMPARE(c.frames().size(), 1);
        QVERIFY(!w.engine().isConnected());
        QVERIFY(w.isEnabled());
        QCOMPARE(w.tables().CurrentMusicPreset, quint8(1));
        QCOMPARE(c.fixture->prompter.shown.size(), 1);
        QVERIFY(c.fixture->prompter.shown.first().startsWith(QStringLiteral("warning: ")));
    }

    // The window is disabled while a push waits, and nothing changes its look.
    void pushDisablesWithoutChangingLooks()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        c.processor.setReplyDelayMs(30);
        const QList<QImage> before = looks(w);
        QVERIFY(!before.isEmpty());

        bool sawDisabled = false;
        QList<QImage> during;
        QTimer probe;
        probe.setInterval(20);
        connect(&probe, &QTimer::timeout, &w, [&] {
            if (!w.isEnabled() && during.isEmpty()) {
                sawDisabled = true;
                during = looks(w);
            }
        });
        probe.start();
        choose(w, 1, 2);
        probe.stop();

        QVERIFY(sawDisabled);
        QCOMPARE(c.frames().size(), 9);
        QCOMPARE(during.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(during.at(i) == before.at(i), qPrintable(QString::number(i)));
        QVERIFY(w.isEnabled());
    }

    // SuppressSend keeps a list from pushing while connected.
    void suppressSendPushesNothing()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        w.tables().SuppressSend = true;
        choose(w, 2, 3);
        QTest::qWait(50);
        QVERIFY(c.frames().isEmpty());
        QCOMPARE(w.tables().CurrentEffPreset, quint8(3));
        QVERIFY(!w.label("Label7")->isHidden()); // KTV4 is fixed
    }
};

QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
