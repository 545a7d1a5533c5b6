#include "controls/combo_box.h"
#include "controls/design_settings.h"
#include "controls/flag_bar.h"
#include "platform/screen_metrics.h"
#include "platform/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using controls::C_ComboBox;
using Face = controls::C_ComboBox::Face;

namespace {

// A 96-dpi screen of a chosen height in twips.
class FixedScreen : public platform::ScreenMetrics
{
public:
    explicit FixedScreen(float heightTwips) : heightTwips_(heightTwips) {}
    float twipsPerPixelX() const override { return 15.0f; }
    float twipsPerPixelY() const override { return 15.0f; }
    float screenWidthTwips() const override { return 800 * 15.0f; }
    float screenHeightTwips() const override { return heightTwips_; }

private:
    float heightTwips_;
};

const QStringList kEntries{"MUSIC1", "MUSIC2", "MUSIC3", "MUSIC4", "MUSIC5", "MUSIC6"};

void sendMouse(QWidget *w, QEvent::Type type, const QPointF &pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                                                  : Qt::MouseButtons();
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A window with the drop-down (six entries, as a console fills it), a text
// box that can take the focus from it, and a switch and a second drop-down,
// which take no focus when pressed.
struct Fixture
{
    Fixture()
    {
        host.setGeometry(100, 100, 300, 200);
        combo = new C_ComboBox(&host);
        combo->move(20, 30);
        other = new QLineEdit(&host);
        other->move(20, 120);
        flag = new controls::C_FlagBar(&host);
        flag->move(200, 120);
        second = new C_ComboBox(&host);
        second->move(200, 30);
        for (const QString &entry : kEntries) {
            combo->addItem(entry);
            second->addItem(entry);
        }
        host.show();
    }
    bool ready()
    {
        host.activateWindow();
        return QTest::qWaitForWindowActive(&host);
    }
    void clickFace(Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(combo, button, {}, QPoint(10, 8));
    }
    QWidget *list() const { return combo->listWindow(); }

    QWidget host;
    C_ComboBox *combo;
    QLineEdit *other;
    controls::C_FlagBar *flag;
    C_ComboBox *second;
};

// The test platform cannot raise windows and says so whenever a tool window
// shows; that says nothing about the control.
QtMessageHandler previousHandler = nullptr;
void dropRaiseNotice(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == QLatin1String("This plugin does not support raise()"))
        return;
    previousHandler(type, context, text);
}

} // namespace

class TestComboBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(dropRaiseNotice); }

    void addingEntries()
    {
        C_ComboBox combo;
        QSignalSpy changed(&combo, &C_ComboBox::designChanged);
        QCOMPARE(combo.topIndex(), -1);
        combo.addItem("MUSIC1");
        // The first entry is selected, but the face keeps its initial text.
        QCOMPARE(combo.topIndex(), 0);
        QCOMPARE(combo.faceText(), QString("0"));
        for (int i = 1; i < kEntries.size(); ++i)
            combo.addItem(kEntries.at(i));
        QCOMPARE(combo.count(), 6);
        QCOMPARE(combo.topIndex(), 0);
        QCOMPARE(combo.listWindow()->size(), QSize(70, 75));
        QCOMPARE(changed.count(), 6);
        QCOMPARE(changed.at(0).at(0).toString(), QString("AddItem"));
    }

    void topIndexWrites_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("face");
        QTest::newRow("2") << 6 << 2 << true << 2 << "MUSIC3";
        QTest::newRow("100 selects the last") << 6 << 100 << true << 5 << "MUSIC6";
        QTest::newRow("6 selects the last") << 6 << 6 << true << 5 << "MUSIC6";
        QTest::newRow("-1 selects none") << 6 << -1 << true << -1 << "";
        QTest::newRow("-2 is refused") << 6 << -2 << false << 0 << "0";
        QTest::newRow("empty list, 0") << 0 << 0 << true << -1 << "";
        QTest::newRow("empty list, 3") << 0 << 3 << true << -1 << "";
    }
    void topIndexWrites()
    {
        QFETCH(int, entries);
        QFETCH(int, written);
        QFETCH(bool, accepted);
        QFETCH(int, selected);
        QFETCH(QString, face);
        C_ComboBox combo;
        for (int i = 0; i < entries; ++i)
            combo.addItem(kEntries.at(i));
        QSignalSpy clicks(&combo, &C_ComboBox::Click);
        QSignalSpy changed(&combo, &C_ComboBox::designChanged);
        QCOMPARE(combo.setTopIndex(written), accepted);
        QCOMPARE(combo.property("TopIndex").toInt(), selected);
        QCOMPARE(combo.faceText(), face);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(changed.at(0).at(0).toString(), QString("TopIndex"));
    }

    void facePressTogglesTheListWithoutClick()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.combo->setTopIndex(1);
        QSignalSpy clicks(f.combo, &C_ComboBox::Click);

        QTest::mousePress(f.combo, Qt::LeftButton, {}, QPoint(10, 8));
        QVERIFY(f.combo->isListOpen());
        QCOMPARE(f.combo->visibleFace(), Face::NormalPressed);
        QVERIFY(f.list()->isVisible());
        QTest::mouseRelease(f.combo, Qt::LeftButton, {}, QPoint(10, 8));
        QCOMPARE(f.combo->visibleFace(), Face::Normal);
        QVERIFY(f.list()->isVisible());
        // The open list left the focus with the control.
        QVERIFY(f.combo->hasFocus());

        f.clickFace(Qt::RightButton);
        QVERIFY(!f.combo->isListOpen());
        QVERIFY(!f.list()->isVisible());
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(f.combo->faceText(), QString("MUSIC2"));
    }

    void theOpenListIsAToolWindowThatTakesNoFocus()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.clickFace();
        const Qt::WindowFlags flags = f.list()->windowFlags();
        QVERIFY(f.list()->isWindow());
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(f.list()->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(QApplication::activeWindow() == &f.host);
    }

    // Hot tracking picks the row under the pointer (rows of 180 twips, 12 px
    // at 15 twips per pixel, from the pointer's place rounded to whole twips);
    // a press with any button chooses the last picked entry.
    void choosingAnEntry_data()
    {
        QTest::addColumn<QList<double>>("moves");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("chosen");
        QTest::newRow("row 2") << QList<double>{29} << int(Qt::LeftButton) << 2;
        QTest::newRow("right button, row 4") << QList<double>{53} << int(Qt::RightButton) << 4;
        QTest::newRow("11.9 px is 178 twips: row 0")
            << QList<double>{40, 11.9} << int(Qt::LeftButton) << 0;
        QTest::newRow("11.97 px rounds to 180 twips: row 1")
            << QList<double>{11.97} << int(Qt::LeftButton) << 1;
        QTest::newRow("below the last entry changes nothing")
            << QList<double>{29, 73} << int(Qt::LeftButton) << 2;
        QTest::newRow("the selected entry again") << QList<double>{} << int(Qt::LeftButton) << 0;
    }
    void choosingAnEntry()
    {
        QFETCH(QList<double>, moves);
        QFETCH(int, button);
        QFETCH(int, chosen);
        Fixture f;
        QVERIFY(f.ready());
        f.combo->setTopIndex(0);
        f.clickFace();
        QSignalSpy clicks(f.combo, &C_ComboBox::Click);
        for (double y : moves) {
            sendMouse(f.list(), QEvent::MouseMove, QPointF(20, y), Qt::NoButton);
            QCOMPARE(clicks.count(), 0);
        }
        QCOMPARE(f.combo->topIndex(), chosen);

        sendMouse(f.list(), QEvent::MouseButtonPress, QPointF(20, 60), Qt::MouseButton(button));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), chosen);
        QVERIFY(!f.combo->isListOpen());
        QVERIFY(!f.list()->isVisible());
        QCOMPARE(f.combo->faceText(), kEntries.at(chosen));
        QCOMPARE(f.combo->topIndex(), chosen);
    }

    // Nothing selected: a press on the list folds it, with nothing to report.
    void pressWithNothingSelectedOnlyFolds()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.combo->setTopIndex(-1);
        f.clickFace();
        QSignalSpy clicks(f.combo, &C_ComboBox::Click);
        sendMouse(f.list(), QEvent::MouseButtonPress, QPointF(20, 74.5), Qt::LeftButton);
        QVERIFY(!f.combo->isListOpen());
        QCOMPARE(clicks.count(), 0);
    }

    void losingTheFocusFoldsTheList()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.clickFace();
        QVERIFY(f.combo->isListOpen());
        QSignalSpy clicks(f.combo, &C_ComboBox::Click);
        QTest::mouseClick(f.other, Qt::LeftButton);
        QVERIFY(f.other->hasFocus());
        QVERIFY(!f.combo->isListOpen());
        QVERIFY(!f.list()->isVisible());
        QCOMPARE(clicks.count(), 0);
    }

    // Most controls take no focus when pressed: the press itself folds the
    // open list, without Click, and still does what it does where it lands.
    void pressElsewhereFolds_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::newRow("a switch") << "switch" << int(Qt::LeftButton);
        QTest::newRow("a switch, right button") << "switch" << int(Qt::RightButton);
        QTest::newRow("the window's background") << "background" << int(Qt::LeftButton);
        QTest::newRow("another list's face") << "second" << int(Qt::LeftButton);
        QTest::newRow("a text box") << "text box" << int(Qt::MiddleButton);
    }
    void pressElsewhereFolds()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        Fixture f;
        QVERIFY(f.ready());
        f.combo->setTopIndex(1);
        f.clickFace();
        QVERIFY(f.combo->isListOpen());
        QSignalSpy clicks(f.combo, &C_ComboBox::Click);
        QSignalSpy switched(f.flag, &controls::C_FlagBar::Click);

        QWidget *on = target == "switch"       ? static_cast<QWidget *>(f.flag)
                      : target == "second"     ? static_cast<QWidget *>(f.second)
                      : target == "text box"   ? static_cast<QWidget *>(f.other)
                                               : &f.host;
        // The switch's right half, the face of the other list, a bare spot.
        const QPoint at = target == "switch" ? QPoint(50, 10) : target == "background" ? QPoint(150, 180) : QPoint(10, 8);
        QTest::mousePress(on, Qt::MouseButton(button), {}, at);
        QTest::mouseRelease(on, Qt::MouseButton(button), {}, at);

        QVERIFY(!f.combo->isListOpen());
        QVERIFY(!f.list()->isVisible());
        QCOMPARE(f.combo->visibleFace(), Face::Normal);
        QCOMPARE(f.combo->faceText(), QString("MUSIC2"));
        QCOMPARE(clicks.count(), 0);
        // The press went on to what it landed on.
        if (target == "switch") {
            QCOMPARE(switched.count(), 1);
            QVERIFY(f.flag->value());
        }
        if (target == "second")
            QVERIFY(f.second->isListOpen());

        // Folded, the list opens again (folding the other one) and chooses
        // as before.
        f.clickFace();
        QVERIFY(f.combo->isListOpen());
        QVERIFY(!f.second->isListOpen());
        sendMouse(f.list(), QEvent::MouseMove, QPointF(20, 29), Qt::NoButton);
        sendMouse(f.list(), QEvent::MouseButtonPress, QPointF(20, 29), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 2);
    }

    // An open list must not float loose or stay open over a window that
    // went away, moved, gave up its activation or is busy.
    void otherWaysToFold_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window moved") << "move";
        QTest::newRow("window minimised") << "minimise";
        QTest::newRow("window hidden") << "hide";
        QTest::newRow("another window activated") << "deactivate";
        QTest::newRow("window disabled") << "disable";
    }
    void otherWaysToFold()
    {
        QFETCH(QString, how);
        Fixture f;
        QVERIFY(f.ready());
        f.clickFace();
        QVERIFY(f.combo->isListOpen());
        QSignalSpy clicks(f.combo, &C_ComboBox::Click);
        QWidget elsewhere;
        if (how == "escape") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else if (how == "move") {
            f.host.move(f.host.pos() + QPoint(30, 20));
        } else if (how == "minimise") {
            f.host.setWindowState(Qt::WindowMinimized);
        } else if (how == "hide") {
            f.host.hide();
        } else if (how == "deactivate") {
            elsewhere.setGeometry(500, 500, 100, 100);
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        } else {
            f.host.setEnabled(false);
        }
        QVERIFY(!f.combo->isListOpen());
        QVERIFY(!f.list()->isVisible());
        QCOMPARE(clicks.count(), 0);
    }

    // A press on the face held while the window goes busy: the release is
    // lost, so the face must not stay pressed afterwards.
    void disablingReleasesTheFace()
    {
        Fixture f;
        QVERIFY(f.ready());
        QTest::mousePress(f.combo, Qt::LeftButton, {}, QPoint(10, 8));
        QCOMPARE(f.combo->visibleFace(), Face::NormalPressed);
        f.host.setEnabled(false);
        f.host.setEnabled(true);
        QCOMPARE(f.combo->visibleFace(), Face::Normal);
        QVERIFY(!f.combo->isListOpen());
    }

    // The list takes the focus on a press, so that losing it folds the
    // list, but no key: Tab passes it by and keys go on to the window.
    void takesTheFocusButNoKey()
    {
        Fixture f;
        QVERIFY(f.ready());
        QCOMPARE(f.combo->focusPolicy(), Qt::ClickFocus);
        f.other->setFocus();
        QTest::keyClick(f.other, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f.combo);
        QVERIFY(QApplication::focusWidget() != f.second);

        f.clickFace();
        QVERIFY(f.combo->hasFocus());
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(f.combo, &down);
        QVERIFY(!down.isAccepted());
        QVERIFY(f.combo->isListOpen());
        QCOMPARE(f.combo->topIndex(), 0);
    }

    // The list is a window of its own: hiding the control must not leave it
    // on the screen.
    void hidingTheControlFoldsTheList()
    {
        Fixture f;
        QVERIFY(f.ready());
        f.clickFace();
        QSignalSpy clicks(f.combo, &C_ComboBox::Click);
        f.combo->hide();
        QVERIFY(!f.combo->isListOpen());
        QVERIFY(!f.list()->isVisible());
        QCOMPARE(clicks.count(), 0);
    }

    // The list drops one twip below the face, unless its bottom (75 px, 1125
    // twips, further down) would reach the screen's bottom edge: then it ends
    // one twip above the control.
    void listPlacement_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("roomTwips");  // from the face's bottom to the screen's
        QTest::addColumn<bool>("upwards");
        QTest::newRow("bottom pixel on the screen's edge") << false << 1125 << true;
        QTest::newRow("one pixel more room") << false << 1140 << false;
        QTest::newRow("bottom twip on the edge") << false << 1126 << true;
        QTest::newRow("one twip more room") << false << 1127 << false;
        QTest::newRow("far from the bottom") << false << 6000 << false;
        QTest::newRow("small face, on the edge") << true << 1125 << true;
        QTest::newRow("small face, one pixel more") << true << 1140 << false;
    }
    void listPlacement()
    {
        QFETCH(bool, small);
        QFETCH(int, roomTwips);
        QFETCH(bool, upwards);
        Fixture f;
        QVERIFY(f.ready());
        f.combo->setShowSize(small);
        // A console's design size; the control makes it its face's size.
        f.combo->resize(1050 / 15, 240 / 15);
        const int faceHeight = small ? 16 : 19;
        QCOMPARE(f.combo->height(), faceHeight);
        const QPoint corner = f.combo->mapToGlobal(QPoint(0, 0));

        FixedScreen screen(static_cast<float>((corner.y() + faceHeight) * 15 + roomTwips));
        platform::ScopedServices use({nullptr, nullptr, nullptr, &screen, nullptr});
        f.clickFace();
        QVERIFY(f.list()->isVisible());
        const QRect list = f.list()->geometry();
        QCOMPARE(list.size(), QSize(70, 75));
        QCOMPARE(list.left(), corner.x());
        if (upwards)
            QCOMPARE(list.bottom() + 1, corner.y());
        else
            QCOMPARE(list.top(), corner.y() + faceHeight);
    }

    // On the real screen (800 px high under test) near its bottom.
    void opensUpwardsNearTheScreensBottom()
    {
        Fixture f;
        f.host.move(100, 700);
        QVERIFY(f.ready());
        const QPoint corner = f.combo->mapToGlobal(QPoint(0, 0));
        QVERIFY2(corner.y() + 19 + 75 > 800, "the control is not near the bottom");
        f.clickFace();
        QCOMPARE(f.list()->geometry().bottom() + 1, corner.y());
    }

    void designSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("small");
        QTest::newRow("ShowSize true") << "ShowSize" << QVariant(true) << true;
        QTest::newRow("lower case") << "showsize" << QVariant("True") << true;
        QTest::newRow("missing") << "" << QVariant() << false;
    }
    void designSettings()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(bool, small);
        controls::DesignSettings settings;
        if (!key.isEmpty())
            settings.write(key, stored);
        Fixture f;
        f.combo->loadDesign(settings);
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QCOMPARE(f.combo->showSize(), small);
        QCOMPARE(f.combo->visibleFace(), small ? Face::Small : Face::Normal);
        QCOMPARE(f.combo->size(), small ? QSize(70, 16) : QSize(70, 19));
        QVERIFY(!f.combo->isListOpen());

        controls::DesignSettings saved;
        f.combo->saveDesign(saved);
        QCOMPARE(saved.keys(), QStringList{"ShowSize"});
        QCOMPARE(saved.readBool("ShowSize", !small), small);
    }

    // A ShowSize write swaps the face at once; the size follows at the next resize.
    void showSizeWriteSwapsTheFaceAtOnce()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        QSignalSpy changed(f.combo, &C_ComboBox::designChanged);
        f.combo->setProperty("ShowSize", true);
        QCOMPARE(f.combo->visibleFace(), Face::Small);
        QCOMPARE(f.combo->size(), QSize(70, 19));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString("ShowSize"));
        f.combo->resize(1050 / 15, 285 / 15 + 1);
        QCOMPARE(f.combo->size(), QSize(70, 16));
    }
};

QTEST_MAIN(TestComboBox)
#include "tst_combo_box.moc"
