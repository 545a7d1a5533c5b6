// Normal and group modes on the large window: the side panels, their zones
// and confirmations, the mode frame and the group pushes, against a mock
// processor on a pty.
#include "connected_window.h"

#include "console_common/picture_box.h"
#include "console_common/start_box.h"
#include "console_common/start_spin.h"
#include "console_large/large_pictures.h"
#include "console_large/large_side_panels.h"
#include "controls/c_scroll_bar.h"
#include "controls/combo_box.h"
#include "support/isolation.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

using bigwindow::Connected;
using bigwindow::frame;
using bigwindow::setFrames;
using console_large::MainFrm_Big;
namespace zones = console_large::side_panels;

namespace {

const QString kToNormal = QStringLiteral(
    "question: Will be switched to the normal mode, the front will also switch to normal mode, to continue anyway ?");
const QString kToGroup = QStringLiteral(
    "question: Will be switch to the Group mode ,the front will also switch to Group mode, to continue anyway ?");

QWidget *panel(MainFrm_Big &w, int n)
{
    return w.picture(QStringLiteral("Picture%1").arg(n));
}

void send(QWidget *target, QEvent::Type type, QPointF pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A move to the point (pixels, relative to the panel), then a click there.
void moveAndClick(QWidget *p, QPointF pos)
{
    send(p, QEvent::MouseMove, pos);
    send(p, QEvent::MouseButtonPress, pos);
    send(p, QEvent::MouseButtonRelease, pos);
}

// Pixel points in the zones (15 twips per pixel).
const QPointF kGroupModeTab(10, 200);       // Picture8: 150, 3000 twips
const QPointF kNormalTab(10, 50);           // Picture7: 150, 750 twips
QPointF groupButton(int g)                  // Picture7: 600, top(g) + 150 twips
{
    const int tops[] = {100, 1335, 2610, 3900, 5160, 6430};
    return QPointF(40, (tops[g] + 150) / 15.0);
}

void verifyModeShown(MainFrm_Big &w, bool group)
{
    QCOMPARE(panel(w, 7)->isHidden(), !group);
    QCOMPARE(panel(w, 8)->isHidden(), group);
    for (auto *l : {w.C_ComboBox1(), w.C_ComboBox2(), w.C_ComboBox3()})
        QCOMPARE(l->isHidden(), group);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(w.Text1(3 * c + 2)->isHidden(), group);
        QCOMPARE(w.VScroll1(3 * c + 2)->isHidden(), group);
        QCOMPARE(w.Text1(3 * c + 9)->isHidden(), !group);
        QCOMPARE(w.VScroll1(3 * c + 9)->isHidden(), !group);
    }
}

// How the group strip looks with bitmap "B" followed by g + 1.
QImage stripLook(const QWidget *panel, int g)
{
    console::PictureBox reference;
    reference.resize(panel->size());
    reference.setPixmap(QPixmap(console_large::pictures::groupStrip(g)));
    return reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage look(QWidget *panel)
{
    return panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QByteArray> groupPush(int g, bool effKind1)
{
    using namespace bigwindow;
    QList<QByteArray> out = setFrames(0, 0, kMusicAddresses, kMusicDefaults);
    out += setFrames(1, 0, kMicAddresses, kMicDefaults);
    out += effKind1 ? setFrames(2, 0x14, kKind1Addresses, kRowC)
                    : setFrames(2, 0x14, kKind0Addresses, kRowA);
    Q_UNUSED(g);
    return out;
}

} // namespace

class TestGroupMode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Every bound is inclusive; a point one twip outside misses.
    void zoneBounds_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QPoint>("twips");
        QTest::addColumn<int>("zone"); // Picture7: its zone; Picture8: 1 in, kNoZone out
        const int in8 = 1, none = zones::kNoZone, normal = zones::kNormalZone;
        const QList<std::tuple<const char *, int, QPoint, int>> rows = {
            {"7 normal top-left", 7, {0, 100}, normal},
            {"7 normal bottom-right", 7, {360, 1880}, normal},
            {"7 normal above", 7, {0, 99}, none},
            {"7 normal below", 7, {200, 1881}, none},
            {"7 left of the buttons", 7, {361, 500}, none},
            {"7 G1 corner", 7, {400, 100}, 0},
            {"7 G1 bottom", 7, {870, 540}, 0},
            {"7 between G1 and G2", 7, {600, 541}, none},
            {"7 G2 top", 7, {600, 1335}, 1},
            {"7 G3 bottom", 7, {600, 3050}, 2},
            {"7 G6 bottom", 7, {400, 6870}, 5},
            {"7 below G6", 7, {400, 6871}, none},
            {"7 right of G4", 7, {871, 4000}, none},
            {"7 at the origin", 7, {0, 0}, none},
            {"8 top-left", 8, {30, 2100}, in8},
            {"8 bottom-right", 8, {360, 4000}, in8},
            {"8 left", 8, {29, 3000}, none},
            {"8 right", 8, {361, 3000}, none},
            {"8 above", 8, {100, 2099}, none},
            {"8 below", 8, {100, 4001}, none},
        };
        for (const auto &[name, p, pt, z] : rows)
            QTest::newRow(name) << p << pt << z;
    }
    void zoneBounds()
    {
        QFETCH(int, panel);
        QFETCH(QPoint, twips);
        QFETCH(int, zone);
        const QStringList tops = QStringLiteral("100,1335,2610,3900,5160,6430").split(',');
        if (panel == 7)
            QCOMPARE(zones::groupStripZone(twips, tops), zone);
        else
            QCOMPARE(zones::inGroupModeZone(twips), zone == 1);
    }

    // The pointer is stored in twips and turns into a hand over a zone only.
    void mouseMoveSetsPointerAndCursor()
    {
        Connected c(false);
        MainFrm_Big &w = c.window();
        QWidget *p8 = panel(w, 8);
        send(p8, QEvent::MouseMove, QPointF(2, 140)); // 30, 2100: the corner
        QCOMPARE(w.tables().PanelPointer, QPoint(30, 2100));
        QCOMPARE(p8->cursor().shape(), Qt::PointingHandCursor);
        send(p8, QEvent::MouseMove, QPointF(1.9, 140)); // 28.5 rounds to 28: outside
        QCOMPARE(w.tables().PanelPointer, QPoint(28, 2100));
        QCOMPARE(p8->cursor().shape(), Qt::ArrowCursor);
    }

    // Group mode and back while connected: the mode frame first, then the
    // group's presets; back, the three remembered normal presets.
    void switchToGroupModeAndBack()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        auto &prompter = c.fixture->prompter;
        // Remembered in normal mode: MUSIC3 (changed cell), MIC1, EFF1.
        w.tables().MusicTable.cell(2, 0).value = 9;
        w.C_ComboBox1()->setTopIndex(2);
        emit w.C_ComboBox1()->Click(2);
        w.C_ComboBox3()->setTopIndex(4);
        emit w.C_ComboBox3()->Click(4);
        w.C_ComboBox3()->setTopIndex(0); // the face shows another entry
        c.processor.clearReceived();

        moveAndClick(panel(w, 8), kGroupModeTab);

        QCOMPARE(prompter.shown, QStringList{kToGroup});
        QList<QByteArray> expected{frame(0x02, 0x0E, 0, 0, 1)};
        expected += groupPush(0, false);
        QCOMPARE(c.frames(), expected);
        QCOMPARE(w.tables().GroupMode, quint8(1));
        verifyModeShown(w, true);
        QCOMPARE(w.tables().CurrentMusicPreset, quint8(6));
        QCOMPARE(w.tables().CurrentEffPreset, quint8(8));
        QVERIFY(w.isEnabled());
        QVERIFY(!w.tables().SuppressSend);

        c.processor.clearReceived();
        prompter.shown.clear();
        moveAndClick(panel(w, 7), kNormalTab);

        QCOMPARE(prompter.shown, QStringList{kToNormal});
        using namespace bigwindow;
        std::vector<int> music3 = kMusicDefaults;
        music3[0] = 9;
        expected = QList<QByteArray>{frame(0x02, 0x0E, 0, 0, 0)};
        expected += setFrames(0, 0, kMusicAddresses, music3);
        expected += setFrames(1, 0, kMicAddresses, kMicDefaults);
        expected += setFrames(2, 0x14, kKind1Addresses, kRowC);
        QCOMPARE(c.frames(), expected);
        QCOMPARE(w.tables().GroupMode, quint8(0));
        verifyModeShown(w, false);
        QCOMPARE(w.tables().CurrentMusicPreset, quint8(2));
        QCOMPARE(w.tables().CurrentEffPreset, quint8(4));
        QCOMPARE(w.C_ComboBox3()->topIndex(), 4);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.tables().SuppressSend);
    }

    // No in either confirmation: nothing changes and nothing is sent.
    void answerNoChangesNothing()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        c.fixture->prompter.answer = false;

        moveAndClick(panel(w, 8), kGroupModeTab);
        QCOMPARE(w.tables().GroupMode, quint8(0));
        verifyModeShown(w, false);

        w.tables().GroupMode = 1;
        w.SetMode(false);
        c.processor.clearReceived();
        moveAndClick(panel(w, 7), kNormalTab);
        QCOMPARE(w.tables().GroupMode, quint8(1));
        verifyModeShown(w, true);

        QTest::qWait(50);
        QVERIFY(c.frames().isEmpty());
        QCOMPARE(c.fixture->prompter.shown, (QStringList{kToGroup, kToNormal}));
    }

    // A group button pushes its three presets with slots 0 and 20 only; a
    // kind-1 group sends seven effect cells. A click on the current group
    // shows its strip again and sends nothing.
    void groupButtons()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        w.tables().GroupEffectKind[2] = 3; // any non-zero byte: kind 1
        w.LoadDefaults(true);
        w.tables().MusicTable.cell(6, 1).value = 35;
        w.tables().GroupMode = 1;
        w.SetMode(false); // as after a Read: shows, sends nothing
        QVERIFY(c.frames().isEmpty());
        verifyModeShown(w, true);
        QCOMPARE(w.C_ScrollBar7(1)->value(), 35); // group 0's music preset 6

        moveAndClick(panel(w, 7), groupButton(2));
        QCOMPARE(c.frames(), groupPush(2, true));
        QCOMPARE(w.tables().CurrentGroup, quint8(2));
        QCOMPARE(w.tables().CurrentMicPreset, quint8(8));
        QCOMPARE(w.tables().CurrentEffPreset, quint8(10));
        QVERIFY(!w.C_ScrollBar2(0)->isHidden());
        QVERIFY(w.isEnabled());
        QCOMPARE(look(panel(w, 7)), stripLook(panel(w, 7), 2));

        // The current group changes without a click (as a Read would
        // leave it); the strip keeps B3 until its button is clicked.
        QCursor::setPos(panel(w, 7)->mapToGlobal(QPoint(40, 30)));
        w.SelectGroup(0, false);
        // The pointer is taken from the cursor, in twips over the strip.
        QCOMPARE(w.tables().PanelPointer, QPoint(600, 450));
        c.processor.clearReceived();
        moveAndClick(panel(w, 7), groupButton(0));
        QCOMPARE(look(panel(w, 7)), stripLook(panel(w, 7), 0));
        QVERIFY(stripLook(panel(w, 7), 0) != stripLook(panel(w, 7), 2));
        QTest::qWait(50);
        QVERIFY(c.frames().isEmpty());
        QCOMPARE(w.tables().CurrentGroup, quint8(0));
    }

    // After a reset the stored pointer is (0, 0): a click with no movement
    // since hits no zone, wherever the press is.
    void clickAfterResetHitsNothing()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        w.tables().GroupMode = 1;
        w.SetMode(false);
        QWidget *p7 = panel(w, 7);
        send(p7, QEvent::MouseMove, groupButton(3));
        w.LoadDefaults(false);
        QCOMPARE(w.tables().PanelPointer, QPoint(0, 0));
        c.processor.clearReceived();
        send(p7, QEvent::MouseButtonPress, groupButton(3));
        send(p7, QEvent::MouseButtonRelease, groupButton(3));
        QTest::qWait(50);
        QVERIFY(c.frames().isEmpty());
        QVERIFY(c.fixture->prompter.shown.isEmpty());
        QCOMPARE(w.tables().CurrentGroup, quint8(0));

        // LoadDefaults(true) keeps the pointer.
        send(p7, QEvent::MouseMove, groupButton(3));
        w.LoadDefaults(true);
        QVERIFY(w.tables().PanelPointer != QPoint(0, 0));
    }

    // An operation disables the window: a press on a panel must not start a
    // second one (a mode question, a group push) inside it, nor leave a
    // pointer or a press behind for after it.
    void disabledPanelsTakeNothing_data()
    {
        QTest::addColumn<bool>("groupMode");
        QTest::addColumn<QPointF>("at");   // pixels on the mode's panel
        QTest::newRow("GROUP tab") << false << kGroupModeTab;
        QTest::newRow("group button") << true << groupButton(3);
        QTest::newRow("NORMAL tab") << true << kNormalTab;
    }
    void disabledPanelsTakeNothing()
    {
        QFETCH(bool, groupMode);
        QFETCH(QPointF, at);
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        if (groupMode) {
            w.tables().GroupMode = 1;
            w.SetMode(false);
        }
        QWidget *p = panel(w, groupMode ? 7 : 8);
        const QImage strip = look(p);
        const QPoint pointer = w.tables().PanelPointer;
        const Qt::CursorShape cursor = p->cursor().shape();
        c.processor.clearReceived();

        w.setEnabled(false);
        send(p, QEvent::MouseMove, at);
        send(p, QEvent::MouseButtonPress, at);
        QCOMPARE(w.tables().PanelPointer, pointer);
        QCOMPARE(p->cursor().shape(), cursor);
        w.setEnabled(true);
        // The press was never taken: its release clicks nothing.
        send(p, QEvent::MouseButtonRelease, at);

        QTest::qWait(50);
        QVERIFY(c.frames().isEmpty());
        QVERIFY(c.fixture->prompter.shown.isEmpty());
        QCOMPARE(w.tables().GroupMode, quint8(groupMode ? 1 : 0));
        QCOMPARE(w.tables().CurrentGroup, quint8(0));
        QCOMPARE(look(p), strip);
    }

    // Moves the disabled panel did not take are caught up when it is
    // enabled again: a click that follows tests where the pointer is now.
    void pointerCaughtUpAfterAnOperation()
    {
        Connected c(false);
        MainFrm_Big &w = c.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *p8 = panel(w, 8);
        send(p8, QEvent::MouseMove, QPointF(60, 20));   // no zone
        w.setEnabled(false);
        QCursor::setPos(p8->mapToGlobal(kGroupModeTab.toPoint()));
        QCoreApplication::processEvents();
        QCOMPARE(w.tables().PanelPointer, QPoint(900, 300));
        w.setEnabled(true);
        QCOMPARE(w.tables().PanelPointer, QPoint(150, 3000));
        QCOMPARE(p8->cursor().shape(), Qt::PointingHandCursor);
        send(p8, QEvent::MouseButtonPress, kGroupModeTab);
        send(p8, QEvent::MouseButtonRelease, kGroupModeTab);
        QCOMPARE(c.fixture->prompter.shown, QStringList{kToGroup});
    }

    // Not connected: the mode switch and the group choice change the screen only.
    void notConnectedChangesOnlyTheScreen()
    {
        Connected c(false);
        MainFrm_Big &w = c.window();
        moveAndClick(panel(w, 8), kGroupModeTab);
        verifyModeShown(w, true);
        moveAndClick(panel(w, 7), groupButton(4));
        QCOMPARE(w.tables().CurrentGroup, quint8(4));
        QCOMPARE(w.tables().CurrentMusicPreset, quint8(10));
        QVERIFY(w.isEnabled());
        QVERIFY(c.processor.frames().isEmpty());
    }

    // A failed group push ends at once, with the window enabled again.
    void failedGroupPushEndsAtOnce()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        w.tables().GroupMode = 1;
        w.SetMode(false);
        // Silent: no acknowledgement, and no reconnect either while the test looks.
        c.processor.setSilent(true);
        moveAndClick(panel(w, 7), groupButton(3));
        QTest::qWait(50);
        QCOMPARE(c.framesBut(0xE2), QList<QByteArray>{bigwindow::frame(0x02, 0, 0, 7, 0)});
        QCOMPARE(w.tables().CurrentGroup, quint8(3));
        QCOMPARE(w.tables().CurrentMusicPreset, quint8(9));
        QVERIFY(!w.engine().isConnected());
        QVERIFY(w.isEnabled());
    }

    // A mode frame that times out leaves the panels in the old mode with the
    // new GroupMode stored, and sends nothing more.
    void failedModeFrameKeepsThePanels()
    {
        Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        // Silent: no acknowledgement, and no reconnect (with its Sync) while the test looks.
        c.processor.setSilent(true);
        moveAndClick(panel(w, 8), kGroupModeTab);
        QCOMPARE(c.frames(), QList<QByteArray>{frame(0x02, 0x0E, 0, 0, 1)});
        QCOMPARE(w.tables().GroupMode, quint8(1));
        verifyModeShown(w, false);
        QVERIFY(!w.engine().isConnected());
        QVERIFY(!w.tables().SuppressSend);
        QVERIFY(w.isEnabled());
    }
};

QTEST_MAIN(TestGroupMode)
#include "tst_group_mode.moc"
