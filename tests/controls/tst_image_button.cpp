#include "controls/bgr_colour.h"
#include "controls/image_button.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>


using controls::C_Button;

namespace {

// A button on a window of its own, with a log of its events; each entry
// carries the State the button had when the event was raised.
struct Bench
{
    Bench()
    {
        host.resize(200, 120);
        button = new C_Button(&host);
        button->move(10, 10);
        QObject::connect(button, &C_Button::MouseEnter, [this] { note("enter"); });
        QObject::connect(button, &C_Button::MouseLeave, [this] { note("leave"); });
        QObject::connect(button, &C_Button::Click, [this] { note("click"); });
        host.show();
    }

    void note(const char *what) { log << QStringLiteral("%1@%2").arg(QLatin1String(what)).arg(button->state()); }

    QPoint inside() const { return QPoint(button->width() / 2, button->height() / 2); }
    QPoint outside() const { return QPoint(button->width() + 40, button->height() + 30); }

    // Runs a gesture written as blank-separated steps: E enter notice, L leave
    // notice, m / o move inside / outside, pX / rX press / release button X
    // (L, R or M) inside, RX release outside, sN the owner writes State N,
    // D / N its window disabled / enabled again (as an operation does).
    void play(const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("E")) {
                QEnterEvent e(inside(), button->mapTo(&host, inside()), button->mapToGlobal(inside()));
                QCoreApplication::sendEvent(button, &e);
            } else if (step == QLatin1String("L")) {
                QEvent e(QEvent::Leave);
                QCoreApplication::sendEvent(button, &e);
            } else if (step == QLatin1String("m") || step == QLatin1String("o")) {
                const QPoint at = step == QLatin1String("m") ? inside() : outside();
                QMouseEvent e(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, held, {});
                QCoreApplication::sendEvent(button, &e);
            } else if (step == QLatin1String("D") || step == QLatin1String("N")) {
                host.setEnabled(step == QLatin1String("N"));
            } else if (step.startsWith(QLatin1Char('s'))) {
                button->setState(static_cast<quint8>(step.mid(1).toInt()));
            } else {
                const Qt::MouseButton which = step.endsWith(QLatin1Char('L')) ? Qt::LeftButton
                                              : step.endsWith(QLatin1Char('R')) ? Qt::RightButton
                                                                                : Qt::MiddleButton;
                if (step.startsWith(QLatin1Char('p'))) {
                    held |= which;
                    QTest::mousePress(button, which, {}, inside());
                } else {
                    held &= ~which;
                    QTest::mouseRelease(button, which, {}, step.startsWith(QLatin1Char('r')) ? inside() : outside());
                }
            }
        }
    }

    QWidget host;
    C_Button *button;
    Qt::MouseButtons held;
    QStringList log;
};

} // namespace

class TestImageButton : public QObject
{
    Q_OBJECT
private slots:
    // Hover, press and release, with the events each gesture must raise and
    // the State it must leave.
    void gestures_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("finalState");

        QTest::newRow("many moves inside enter once") << "E m m m" << "enter@1" << 1;
        QTest::newRow("a first move without enter notice enters") << "m m" << "enter@1" << 1;
        QTest::newRow("leaving gives the normal look once") << "E m L L" << "enter@1 leave@0" << 0;
        QTest::newRow("coming back enters again") << "E L m L" << "enter@1 leave@0 enter@1 leave@0" << 0;
        QTest::newRow("a leave notice without being in") << "L" << "" << 0;
        QTest::newRow("moves outside do not enter") << "E L o o" << "enter@1 leave@0" << 0;
        QTest::newRow("left click") << "E m pL m rL" << "enter@1 click@1" << 1;
        QTest::newRow("right click") << "E pR rR" << "enter@1 click@1" << 1;
        QTest::newRow("middle click") << "E pM rM" << "enter@1 click@1" << 1;
        QTest::newRow("pressed look held while dragged off") << "E pL o" << "enter@1" << 2;
        QTest::newRow("leave during the press, release off")
            << "E pL o L RL" << "enter@1 leave@0 click@1" << 1;
        QTest::newRow("release off, leave after it")
            << "E pL o RL L" << "enter@1 click@1 leave@0" << 0;
        QTest::newRow("leaving overrides the owner's State") << "E s3 L" << "enter@1 leave@0" << 0;
        QTest::newRow("no picture on show takes no press") << "s3 pL rL" << "" << 3;
        // Enter and leave notices reach a disabled window too.
        QTest::newRow("disabled: an enter notice and moves do nothing") << "D E m L N" << "" << 0;
        QTest::newRow("hovered, then disabled: normal at once") << "E m D" << "enter@1 leave@0" << 0;
        QTest::newRow("pressed, then disabled: normal at once") << "E pL D" << "enter@1 leave@0" << 0;
        QTest::newRow("enabled again: normal until the pointer moves")
            << "E m D L E N" << "enter@1 leave@0" << 0;
        QTest::newRow("enabled again, a move hovers") << "E m D N m" << "enter@1 leave@0 enter@1" << 1;
        QTest::newRow("the owner's look outlasts a disable") << "s3 D N" << "" << 3;
    }

    void gestures()
    {
        QFETCH(QString, script);
        QFETCH(QString, events);
        QFETCH(int, finalState);

        Bench bench;
        QSignalSpy marks(bench.button, &C_Button::designChanged);
        bench.play(script);
        QCOMPARE(bench.log.join(QLatin1Char(' ')), events);
        QCOMPARE(int(bench.button->state()), finalState);
        // The mouse sets State directly, without marking the design.
        for (const QList<QVariant> &mark : marks)
            QCOMPARE(mark.at(0).toString(), QStringLiteral("State"));
    }

    // The same drag off the button, delivered by Qt itself: the leave comes
    // after the release, and the click is still raised exactly once.
    void dragOffThroughTheWindow()
    {
        Bench bench;
        QVERIFY(QTest::qWaitForWindowExposed(&bench.host));
        QWindow *window = bench.host.windowHandle();
        const QPoint in = bench.button->geometry().center();
        const QPoint out(180, 100);
        QTest::mouseMove(window, in);
        QTest::mousePress(window, Qt::LeftButton, {}, in);
        QTest::mouseMove(window, out);
        QCOMPARE(int(bench.button->state()), 2);
        QTest::mouseRelease(window, Qt::LeftButton, {}, out);
        QCOMPARE(bench.log.join(QLatin1Char(' ')), QStringLiteral("enter@1 click@1 leave@0"));
    }

    void stateWrites_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("changes");

        QTest::newRow("0 to 1") << "" << 1 << true;
        QTest::newRow("1 again") << "s1" << 1 << false;
        QTest::newRow("0 again") << "" << 0 << false;
        QTest::newRow("the pressed State set by the mouse") << "E pL" << 2 << false;
        QTest::newRow("normal while hovering") << "E" << 0 << true;
    }

    void stateWrites()
    {
        QFETCH(QString, script);
        QFETCH(int, written);
        QFETCH(bool, changes);

        Bench bench;
        bench.play(script);
        bench.log.clear();
        QSignalSpy marks(bench.button, &C_Button::designChanged);
        bench.button->setState(static_cast<quint8>(written));
        QCOMPARE(marks.count(), changes ? 1 : 0);
        if (changes)
            QCOMPARE(marks.at(0).at(0).toString(), QStringLiteral("State"));
        QCOMPARE(int(bench.button->state()), written);
        QCOMPARE(bench.button->currentLook().picture, written);
        QVERIFY(bench.log.isEmpty());
    }

    // Picture, caption size, colour and top for each style and State.
    void looks_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("picture");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("top");

        QTest::newRow("pill normal") << 0 << 0 << 0 << 12.0 << 0xE3E1DFu << 5;
        QTest::newRow("pill hover") << 0 << 1 << 1 << 12.0 << 0xE3E1DFu << 5;
        QTest::newRow("pill pressed") << 0 << 2 << 2 << 12.0 << 0xFFC0C0u << 6;
        QTest::newRow("small normal") << 1 << 0 << 3 << 8.0 << 0xE3E1DFu << 5;
        QTest::newRow("small hover") << 1 << 1 << 4 << 8.0 << 0xE3E1DFu << 5;
        QTest::newRow("small pressed") << 1 << 2 << 5 << 8.0 << 0xFFC0C0u << 6;
        // A State without a look hides the face and leaves the caption as it was.
        QTest::newRow("pill State 3 after pressed") << 0 << 3 << -1 << 12.0 << 0xFFC0C0u << 6;
    }

    void looks()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(int, picture);
        QFETCH(qreal, pointSize);
        QFETCH(quint32, colour);
        QFETCH(int, top);

        C_Button button;
        button.setButtonIndex(static_cast<quint8>(style));
        button.setState(2);
        button.setState(static_cast<quint8>(state));
        const C_Button::Look look = button.currentLook();
        QCOMPARE(look.picture, picture);
        QCOMPARE(look.captionPointSize, pointSize);
        QCOMPARE(look.captionColour, controls::bgrColour(colour));
        QCOMPARE(look.captionRect.top(), top);
        QVERIFY(!button.grab().isNull());
    }

    // The button takes its pictures' size whatever its container asks; a
    // style without pictures keeps a plain face of the container's size.
    void sizes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("picture");

        QTest::newRow("pill") << 0 << QSize(100, 50) << QSize(63, 26) << 0;
        QTest::newRow("small") << 1 << QSize(63, 26) << QSize(43, 23) << 3;
        QTest::newRow("no pictures") << 2 << QSize(70, 30) << QSize(70, 30) << -1;
        QTest::newRow("no pictures, byte's end") << 255 << QSize(40, 20) << QSize(40, 20) << -1;
    }

    void sizes()
    {
        QFETCH(int, style);
        QFETCH(QSize, asked);
        QFETCH(QSize, size);
        QFETCH(int, picture);

        Bench bench;
        bench.button->setButtonIndex(static_cast<quint8>(style));
        bench.button->resize(asked);
        QCOMPARE(bench.button->size(), size);
        QCOMPARE(bench.button->currentLook().picture, picture);
        QVERIFY(!bench.button->grab().isNull());
        // Hover still works on a plain face.
        bench.play(QStringLiteral("E pL rL L"));
        QCOMPARE(bench.log.join(QLatin1Char(' ')),
                 picture < 0 ? QStringLiteral("enter@1 leave@0") : QStringLiteral("enter@1 click@1 leave@0"));
    }

    // A caption write centres the caption for its text at the caption's
    // current size but redraws nothing: the design font stays until a redraw,
    // which in turn does not centre again.
    void captionWriteCentresWithoutRedraw()
    {
        C_Button button;
        QSignalSpy marks(&button, &C_Button::designChanged);
        button.setCaption(QStringLiteral("Upload"));
        QCOMPARE(button.caption(), QStringLiteral("Upload"));
        QCOMPARE(marks.count(), 1);
        QCOMPARE(marks.at(0).at(0).toString(), QStringLiteral("Caption"));

        const C_Button::Look before = button.currentLook();
        QCOMPARE(before.captionPointSize, 10.5);
        QCOMPARE(before.captionColour, controls::bgrColour(0xC3C0BC));
        const int width = before.captionRect.width();
        QVERIFY(width > 0);
        QVERIFY(qAbs(before.captionRect.left() * 2 + width - 63) <= 1);

        button.setState(1);
        const C_Button::Look after = button.currentLook();
        QCOMPARE(after.captionPointSize, 12.0);
        QCOMPARE(after.captionRect.left(), before.captionRect.left());
    }
};

QTEST_MAIN(TestImageButton)
#include "tst_image_button.moc"
