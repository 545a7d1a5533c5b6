// Switches and selectors of the large console: SAVEMODE, MUTE, LOCK, reset
// all, input, EX, FBX and the key shift, clicked through the real window
// against a mock processor on a pty.
#include "edit_session.h"

#include "console_common/start_box.h"
#include "console_common/start_spin.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTimer>

using editsession::frame;
using editsession::Session;

namespace {

enum Action { SaveMode, ExOn, ExOff, FbxOn, FbxOff, InputAux, InputAuto, Mute, Lock };

void act(console_large::MainFrm_Big &w, int a)
{
    switch (a) {
    case SaveMode: editsession::click(w.Check1()); break;
    case ExOn: editsession::press(w.C_FlagBar1(), true); break;
    case ExOff: editsession::press(w.C_FlagBar1(), false); break;
    case FbxOn: editsession::press(w.C_FlagBar4(), true); break;
    case FbxOff: editsession::press(w.C_FlagBar4(), false); break;
    case InputAux: editsession::click(w.C_OptionEx2(2)); break;
    case InputAuto: editsession::click(w.C_OptionEx2(0)); break;
    case Mute: editsession::click(w.C_OptionEx3(0)); break;
    case Lock: editsession::click(w.C_OptionEx3(1)); break;
    }
}

QList<int> keyShiftLit(console_large::MainFrm_Big &w)
{
    QList<int> lit;
    for (int i = 0; i <= 10; ++i) {
        if (w.C_OptionEx1(i)->value())
            lit << i;
    }
    return lit;
}

const QString kTimeoutWarning = QStringLiteral("warning: Target communication and connection timeout, disconnected. ");

} // namespace

class TestSwitches : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Each click sends its control's state in one CmdSet frame on slot 0,
    // address 0; EX and FBX send the opposite of what they show; a press on
    // the side already shown sends the same frame again.
    void switchFrames_data()
    {
        QTest::addColumn<QList<int>>("actions");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::newRow("SAVEMODE Auto to Manual and back")
            << QList<int>{SaveMode, SaveMode} << QList<QByteArray>{frame(15, 0, 0, 0), frame(15, 0, 0, 1)};
        QTest::newRow("EX shown on, then off twice")
            << QList<int>{ExOn, ExOff, ExOff}
            << QList<QByteArray>{frame(10, 0, 0, 0), frame(10, 0, 0, 1), frame(10, 0, 0, 1)};
        QTest::newRow("FBX shown off, then on")
            << QList<int>{FbxOff, FbxOn} << QList<QByteArray>{frame(9, 0, 0, 1), frame(9, 0, 0, 0)};
        QTest::newRow("input AUX, then AUTO")
            << QList<int>{InputAux, InputAuto} << QList<QByteArray>{frame(12, 0, 0, 2), frame(12, 0, 0, 0)};
        QTest::newRow("MUTE on") << QList<int>{Mute} << QList<QByteArray>{frame(7, 0, 0, 1)};
        QTest::newRow("LOCK on and off")
            << QList<int>{Lock, Lock} << QList<QByteArray>{frame(8, 0, 0, 1), frame(8, 0, 0, 0)};
    }
    void switchFrames()
    {
        QFETCH(QList<int>, actions);
        QFETCH(QList<QByteArray>, expected);
        Session s;
        QVERIFY(s.ok);
        for (int a : actions)
            act(s.window(), a);
        QVERIFY(s.waitFrames(int(expected.size())));
        QCOMPARE(s.frames(), expected);
        QVERIFY(s.window().isEnabled());
        QVERIFY(s.fixture->prompter.shown.isEmpty());
    }

    // What the controls show after the clicks, connected or not.
    void looksAfterClicks()
    {
        Session s(false);
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        QVERIFY(w.Check1()->value());   // Auto after the defaults
        act(w, SaveMode);
        QVERIFY(!w.Check1()->value());
        act(w, InputAux);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.C_OptionEx2(i)->value(), i == 2);
        act(w, ExOn);
        QVERIFY(!w.C_FlagBar1()->value());
        act(w, FbxOff);
        QVERIFY(w.C_FlagBar4()->value());
        QCOMPARE(s.frames(), QList<QByteArray>());
    }

    // Not connected: MUTE and LOCK are refused and keep their state; reset
    // all works in full and lights its button until the message is closed.
    void notConnected()
    {
        Session s(false);
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        testsupport::FakePrompter &prompter = s.fixture->prompter;
        act(w, Mute);
        act(w, Lock);
        QCOMPARE(prompter.shown, (QStringList{"warning: This item is not available. ",
                                              "warning: This item is not available. "}));
        QVERIFY(!w.C_OptionEx3(0)->value());
        QVERIFY(!w.C_OptionEx3(1)->value());

        w.tables().MusicTable.cell(0, 3).value = 33;
        w.ShowPresetValues();
        act(w, InputAux);
        act(w, SaveMode);
        editsession::typeInto(w.Text1(0), QStringLiteral("5"));
        QCOMPARE(w.Text1(0)->text(), QStringLiteral("5"));
        bool litWhileShown = false;
        prompter.whileShown = [&](const QString &) { litWhileShown = w.C_OptionEx3(2)->value(); };
        editsession::click(w.C_OptionEx3(2));
        QCOMPARE(prompter.shown.last(), QStringLiteral("warning: All settings have been reset. "));
        QVERIFY(litWhileShown);
        QVERIFY(!w.C_OptionEx3(2)->value());
        QCOMPARE(int(w.tables().MusicTable.cell(0, 3).value), 20);
        QCOMPARE(w.C_ScrollBar7(3)->value(), 20);
        QVERIFY(w.C_OptionEx2(1)->value());
        QVERIFY(!w.C_OptionEx2(2)->value());
        QVERIFY(w.Check1()->value());
        QCOMPARE(w.Text1(0)->text(), QStringLiteral("20"));
        QCOMPARE(w.C_ScrollBar4(0)->value(), 20);
        QCOMPARE(s.frames(), QList<QByteArray>());
    }

    // Connected, reset all resets the panel and sends nothing.
    void resetSendsNothing()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        editsession::dragTo(w.C_ScrollBar4(2), 70);
        QVERIFY(s.waitFrames(1));
        s.processor.clearReceived();
        editsession::click(w.C_OptionEx3(2));
        QCOMPARE(w.C_ScrollBar4(2)->value(), 30);
        QCOMPARE(s.fixture->prompter.shown, QStringList{"warning: All settings have been reset. "});
        QVERIFY(w.isEnabled());
        QTest::qWait(200);
        QCOMPARE(s.frames(), QList<QByteArray>());
    }

    // MUTE switched off: the frame, the 1500 ms pause, then the wait; the
    // window is disabled throughout and every label and spin keeps its look.
    void muteOffPausesWithWindowDisabled()
    {
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        act(w, Mute);
        QVERIFY(w.C_OptionEx3(0)->value());

        QList<QWidget *> looks{w.Label4(), w.VScroll1(0), w.VScroll1(4), w.Text1(1)};
        for (QLabel *l : w.findChildren<QLabel *>()) {
            if (l->isVisible() && !l->text().isEmpty() && looks.size() < 12)
                looks << l;
        }
        QList<QImage> before;
        for (QWidget *x : looks)
            before << x->grab().toImage();

        QList<QImage> during;
        bool enabledDuring = true;
        s.processor.setReplyDelayMs(100);
        QTimer::singleShot(20, &w, [&] {
            enabledDuring = w.isEnabled();
            for (QWidget *x : looks)
                during << x->grab().toImage();
        });
        QElapsedTimer clock;
        clock.start();
        act(w, Mute);
        const qint64 took = clock.elapsed();

        QCOMPARE(s.frames(), (QList<QByteArray>{frame(7, 0, 0, 1), frame(7, 0, 0, 0)}));
        QVERIFY2(took >= 1500, qPrintable(QString::number(took)));
        QVERIFY(!enabledDuring);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.C_OptionEx3(0)->value());
        QCOMPARE(during.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(during[i] == before[i], qPrintable(looks[i]->objectName() + " changed its look"));
    }

    // The key shift, connected: 0x33 keeps the position, another byte puts
    // it back to 5 after 300 ms, no answer drops the link and keeps it.
    void keyShiftAnswers_data()
    {
        QTest::addColumn<int>("answer");   // -1: none
        QTest::addColumn<QList<int>>("litAfter");
        QTest::addColumn<bool>("connectedAfter");
        QTest::newRow("0x33 taken") << 0x33 << QList<int>{8} << true;
        QTest::newRow("0x00 refused") << 0x00 << QList<int>{5} << true;
        QTest::newRow("no answer") << -1 << QList<int>{8} << false;
    }
    void keyShiftAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QList<int>, litAfter);
        QFETCH(bool, connectedAfter);
        Session s;
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        if (answer < 0)
            s.processor.setAcknowledge(false);
        else
            s.processor.setKeyShiftAnswer(quint8(answer));
        QCOMPARE(keyShiftLit(w), QList<int>{5});

        editsession::click(w.C_OptionEx1(8));
        QCOMPARE(s.frames(), QList<QByteArray>{frame(11, 0, 0, 8)});
        QCOMPARE(keyShiftLit(w), QList<int>{8});   // right after the answer
        // The next connect's sync needs its acknowledgements.
        s.processor.setAcknowledge(true);
        // (A dropped link comes back with the next connect attempt.)
        QCOMPARE(w.engine().isConnected(), connectedAfter);
        QTest::qWait(450);
        QCOMPARE(keyShiftLit(w), litAfter);
        QCOMPARE(s.fixture->prompter.shown, connectedAfter ? QStringList() : QStringList{kTimeoutWarning});
    }

    // Not connected: the position lights, nothing is sent, and 300 ms after
    // the first click it is back at 5; a second click does not restart the
    // countdown.
    void keyShiftReturnsWithoutConnection()
    {
        Session s(false);
        QVERIFY(s.ok);
        console_large::MainFrm_Big &w = s.window();
        QElapsedTimer clock;
        clock.start();
        editsession::click(w.C_OptionEx1(8));
        QCOMPARE(keyShiftLit(w), QList<int>{8});
        QTest::qWait(150);
        editsession::click(w.C_OptionEx1(2));
        QCOMPARE(keyShiftLit(w), QList<int>{2});
        QVERIFY(QTest::qWaitFor([&] { return keyShiftLit(w) == QList<int>{5}; }, 1000));
        const qint64 back = clock.elapsed();
        QVERIFY2(back >= 290 && back < 420, qPrintable(QString::number(back)));
        QVERIFY(!w.Timer1().isEnabled());
        QCOMPARE(s.frames(), QList<QByteArray>());
    }
};

QTEST_MAIN(TestSwitches)
#include "tst_switches.moc"
