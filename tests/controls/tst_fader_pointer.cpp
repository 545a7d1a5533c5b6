#include "fader_host.h"

#include <QCursor>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

using controls::C_ScrollBar;

class TestFaderPointer : public QObject
{
    Q_OBJECT
private slots:
    void hoverFollowsKnobZone();
    void leavingControlEndsHover();
    void dragValues_data();
    void dragValues();
    void dragToTopOfPackedFader();
    void scrollOncePerChangedStep();
    void handlerWriteBecomesLastScrollValue();
    void movesWhileHandlerHasFaderOffAreIgnored();
    void dragEnds_data();
    void dragEnds();
    void fastDragOutrunsHoverButKeepsDragging();
    void keys_data();
    void keys();
    void upMovesPointerToKnob();
    void windowPreviewsKeysFirst();
    void disabledIgnoresPointerAndCancelsKeys();
    void disabledWindowTakesNoHover();
    void disablingEndsHoverAndDrag();
    void hoverGivesTheKeysBack_data();
    void hoverGivesTheKeysBack();
    void dragKeepsTheKeysUntilItEnds();
};

void TestFaderPointer::hoverFollowsKnobZone()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    QSignalSpy mouseIn(f, &C_ScrollBar::MouseIn);
    QCOMPARE(f->knobY(), 71);

    host.pointerAway();
    QTest::mouseMove(f, QPoint(50, 71 - 7));
    QVERIFY(!f->knobHovered());

    QTest::mouseMove(f, QPoint(33, 71 - 6)); // corner of the zone, ends included
    QVERIFY(f->knobHovered());
    QCOMPARE(mouseIn.count(), 1);
    QCOMPARE(f->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(QApplication::focusWidget(), f);

    QTest::mouseMove(f, QPoint(69, 71 + 6));
    QVERIFY(f->knobHovered());
    QCOMPARE(mouseIn.count(), 1);

    QTest::mouseMove(f, QPoint(70, 71));
    QVERIFY(!f->knobHovered());
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseMove(f, QPoint(50, 71 + 6));
    QCOMPARE(mouseIn.count(), 2);
}

// One jump from the knob to far outside the control still ends the hover, so
// the arrow keys no longer move a knob the pointer has left.
void TestFaderPointer::leavingControlEndsHover()
{
    FaderHost host;
    QVERIFY(host.ready());
    host.hoverKnob();
    QVERIFY(host.fader->knobHovered());
    host.pointerAway();
    QVERIFY(!host.fader->knobHovered());
    QCOMPARE(host.fader->cursor().shape(), Qt::ArrowCursor);

    QTest::keyClick(host.fader, Qt::Key_Up);
    QCOMPARE(host.fader->value(), 20);
}

void TestFaderPointer::dragValues_data()
{
    QTest::addColumn<bool>("tall");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("value");

    QTest::newRow("tall 40, top of travel") << true << 40 << 36 << 40;
    QTest::newRow("tall 40, y 37") << true << 40 << 37 << 39;
    QTest::newRow("tall 40, y 70") << true << 40 << 70 << 20;
    QTest::newRow("tall 40, y 104") << true << 40 << 104 << 1;
    QTest::newRow("tall 40, bottom of travel") << true << 40 << 105 << 0;
    QTest::newRow("tall 40, above travel") << true << 40 << 30 << 40;
    QTest::newRow("tall 40, below travel") << true << 40 << 111 << 0;
    QTest::newRow("short 127, float step") << false << 127 << 65 << 63;
    QTest::newRow("short 20, y 51") << false << 20 << 51 << 15;
    QTest::newRow("short 20, bottom") << false << 20 << 94 << 0;
}

void TestFaderPointer::dragValues()
{
    QFETCH(bool, tall);
    QFETCH(int, maxValue);
    QFETCH(int, y);
    QFETCH(int, value);

    FaderHost host(tall, maxValue);
    QVERIFY(host.ready());
    host.startDrag();
    QVERIFY(host.fader->knobDragging());
    host.dragTo(y);
    QCOMPARE(host.fader->value(), value);
    host.endDrag();
}

// A time fader whose Value travels in packed decimal: the top, 10.0 s, is
// held as 100 and reported as 0xA0.
void TestFaderPointer::dragToTopOfPackedFader()
{
    FaderHost host(true, 100);
    QVERIFY(host.ready());
    host.fader->setValueTipType(22);
    host.startDrag();
    host.dragTo(36);
    host.endDrag();
    QCOMPARE(host.fader->valueTip(), QStringLiteral("10.0s"));
    QCOMPARE(host.fader->value(), 0xA0);
}

// Start 19, pass 20, 21, 21, 22: three Scroll events, one per new value;
// the press itself moves nothing.
void TestFaderPointer::scrollOncePerChangedStep()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    f->setValue(19);
    std::vector<int> seen;
    connect(f, &C_ScrollBar::Scroll, f, [&] { seen.push_back(f->value()); });

    host.startDrag();
    QCOMPARE(f->value(), 19);
    for (int y : {70, 69, 68, 67})
        host.dragTo(y);
    host.endDrag();
    QCOMPARE(seen, (std::vector<int>{20, 21, 22}));
}

// The volume handler holds a fader to a limit by writing Value: the held
// value, not the dragged one, is what later steps compare with.
void TestFaderPointer::handlerWriteBecomesLastScrollValue()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    int scrolls = 0;
    connect(f, &C_ScrollBar::Scroll, f, [&] {
        ++scrolls;
        if (f->value() > 30)
            f->setValue(30);
    });

    host.startDrag();
    host.dragTo(50); // 32, held to 30
    QCOMPARE(f->value(), 30);
    host.dragTo(48); // 33, held to 30 again
    QCOMPARE(scrolls, 2);
    host.dragTo(48); // 33 again: still a change from the held 30
    QCOMPARE(scrolls, 3);
    host.dragTo(53); // 30 itself: the same as the held value
    QCOMPARE(scrolls, 3);
    host.endDrag();
}

// A console switches the fader off while its frame is sent and pumps events
// meanwhile: a move that arrives then changes nothing, and the drag goes on
// with the next move after the fader is back on.
void TestFaderPointer::movesWhileHandlerHasFaderOffAreIgnored()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    std::vector<int> seen;
    int valueAfterPumpedMove = -1;
    connect(f, &C_ScrollBar::Scroll, f, [&] {
        seen.push_back(f->value());
        if (seen.size() == 1) {
            f->setControlEnabled(false);
            host.dragTo(40);
            valueAfterPumpedMove = f->value();
            f->setControlEnabled(true);
        }
    });

    host.startDrag();
    host.dragTo(60);
    QCOMPARE(valueAfterPumpedMove, 26);
    QVERIFY(f->knobDragging());
    host.dragTo(40);
    host.endDrag();
    QCOMPARE(seen, (std::vector<int>{26, 38}));
}

void TestFaderPointer::dragEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("left release off the control") << "release";
    QTest::newRow("right button release") << "right";
    QTest::newRow("release while disabled") << "disabledRelease";
    QTest::newRow("pointer leaves drag column") << "column";
    QTest::newRow("focus lost") << "focus";
}

void TestFaderPointer::dragEnds()
{
    QFETCH(QString, how);
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    host.startDrag();
    host.dragTo(60);
    const int dragged = f->value();

    if (how == "release") {
        host.endDrag(QPoint(300, -40));
    } else if (how == "right") {
        QTest::mousePress(f, Qt::RightButton, {}, QPoint(50, 60));
        QTest::mouseRelease(f, Qt::RightButton, {}, QPoint(50, 60));
    } else if (how == "disabledRelease") {
        f->setControlEnabled(false);
        host.endDrag();
        f->setControlEnabled(true);
    } else if (how == "column") {
        host.dragTo(60); // still inside
        QVERIFY(f->knobDragging());
        QTest::mouseMove(f, QPoint(70, 60));
    } else if (how == "focus") {
        QWidget other(&host);
        other.setFocusPolicy(Qt::StrongFocus);
        other.show();
        other.setFocus();
        QVERIFY(!f->knobHovered());
    }
    QVERIFY(!f->knobDragging());

    // Later moves over the column, with or without a button, move nothing.
    host.dragTo(90);
    QCOMPARE(f->value(), dragged);
    if (QTestPrivate::qtestMouseButtons != Qt::NoButton)
        host.endDrag();
}

// A jump that outruns the knob ends the hover while the drag goes on; when
// the knob has caught up, the hover and MouseIn come again.
void TestFaderPointer::fastDragOutrunsHoverButKeepsDragging()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    QSignalSpy mouseIn(f, &C_ScrollBar::MouseIn);
    host.startDrag();
    QCOMPARE(mouseIn.count(), 1);

    host.dragTo(36);
    QVERIFY(!f->knobHovered());
    QVERIFY(f->knobDragging());
    QCOMPARE(f->value(), 40);
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);

    host.dragTo(37);
    QVERIFY(f->knobHovered());
    QCOMPARE(mouseIn.count(), 2);
    QCOMPARE(f->value(), 39);
    host.endDrag();
}

void TestFaderPointer::keys_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("passedOn");

    QTest::newRow("Up on knob") << true << 39 << int(Qt::Key_Up) << 40 << false;
    QTest::newRow("Down on knob") << true << 20 << int(Qt::Key_Down) << 19 << false;
    QTest::newRow("Down at 0 passes on") << true << 0 << int(Qt::Key_Down) << 0 << true;
    QTest::newRow("Up at top passes on") << true << 40 << int(Qt::Key_Up) << 40 << true;
    QTest::newRow("other key passes on") << true << 20 << int(Qt::Key_C) << 20 << true;
    QTest::newRow("Up off knob cancelled") << false << 20 << int(Qt::Key_Up) << 20 << false;
    QTest::newRow("other key off knob cancelled") << false << 20 << int(Qt::Key_W) << 20 << false;
}

void TestFaderPointer::keys()
{
    QFETCH(bool, hovered);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, after);
    QFETCH(bool, passedOn);

    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    f->setValue(start);
    if (hovered)
        host.hoverKnob();
    QCOMPARE(f->knobHovered(), hovered);
    QSignalSpy scrolls(f, &C_ScrollBar::Scroll);

    QTest::keyPress(f, Qt::Key(key));
    QCOMPARE(f->value(), after);
    QCOMPARE(scrolls.count(), after != start ? 1 : 0);
    QCOMPARE(host.keysPassedOn.size(), passedOn ? 1u : 0u);
    if (passedOn)
        QCOMPARE(host.keysPassedOn.front(), key);
}

// Up at 39 of 40: Scroll, and the pointer jumps (in y only) to the knob's new
// centre, where the hover stays.
void TestFaderPointer::upMovesPointerToKnob()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    f->setValue(39);
    host.hoverKnob();
    const int x = QCursor::pos().x();

    QTest::keyClick(f, Qt::Key_Up);
    QCOMPARE(f->knobY(), 36);
    QCOMPARE(QCursor::pos(), QPoint(x, f->mapToGlobal(QPoint(0, 0)).y() + 36));
    QCoreApplication::processEvents();
    QVERIFY(f->knobHovered());
    QTest::keyClick(f, Qt::Key_Down);
    QCOMPARE(f->value(), 39);
}

// The consoles' key preview: the window filters the application's key
// presses and sees "c" whichever control holds the focus, also when the
// fader then cancels the key.
void TestFaderPointer::windowPreviewsKeysFirst()
{
    struct KeyPreview : QObject
    {
        QWidget *window = nullptr;
        std::vector<int> seen;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *w = qobject_cast<QWidget *>(watched);
            if (event->type() == QEvent::KeyPress && w && w->window() == window)
                seen.push_back(static_cast<QKeyEvent *>(event)->key());
            return false;
        }
    };

    FaderHost host;
    QVERIFY(host.ready());
    KeyPreview preview;
    preview.window = &host;
    qApp->installEventFilter(&preview);
    host.hoverKnob();
    host.pointerAway();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    qApp->removeEventFilter(&preview);

    QCOMPARE(QApplication::focusWidget(), host.fader);
    QCOMPARE(preview.seen, std::vector<int>{Qt::Key_C});
    QVERIFY(host.keysPassedOn.empty());
}

void TestFaderPointer::disabledIgnoresPointerAndCancelsKeys()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    QSignalSpy mouseIn(f, &C_ScrollBar::MouseIn);
    QSignalSpy scrolls(f, &C_ScrollBar::Scroll);
    f->setControlEnabled(false);

    host.startDrag();
    QVERIFY(!f->knobHovered());
    QVERIFY(!f->knobDragging());
    host.dragTo(40);
    host.endDrag();
    QCOMPARE(f->value(), 20);

    host.hoverKnob();
    QTest::keyClick(f, Qt::Key_Up);
    QTest::keyClick(f, Qt::Key_C);
    QCOMPARE(f->value(), 20);
    QVERIFY(host.keysPassedOn.empty());
    QCOMPARE(mouseIn.count(), 0);
    QCOMPARE(scrolls.count(), 0);

    // Switched off while hovered: keys are cancelled until it is back on.
    f->setControlEnabled(true);
    QTest::mouseMove(f, QPoint(50, f->knobY() + 1));
    QVERIFY(f->knobHovered());
    f->setControlEnabled(false);
    QTest::keyClick(f, Qt::Key_Up);
    QCOMPARE(f->value(), 20);
    f->setControlEnabled(true);
    QTest::keyClick(f, Qt::Key_Up);
    QCOMPARE(f->value(), 21);
}

// Qt hands enter notices to a disabled widget (its window's state while an
// operation runs): the knob under the pointer must not hover meanwhile, nor
// afterwards until the pointer moves on it.
void TestFaderPointer::disabledWindowTakesNoHover()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    QSignalSpy mouseIn(f, &C_ScrollBar::MouseIn);
    host.setEnabled(false);
    QTest::mouseMove(&host, f->geometry().topLeft() + QPoint(50, f->knobY()));
    QVERIFY(f->underMouse());
    QVERIFY(!f->knobHovered());
    QCOMPARE(mouseIn.count(), 0);
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(QApplication::focusWidget() != f);

    host.setEnabled(true);
    QVERIFY(!f->knobHovered());
    QTest::keyClick(&host, Qt::Key_Up);
    QCOMPARE(f->value(), 20);
    QTest::mouseMove(f, QPoint(50, f->knobY() + 1));
    QVERIFY(f->knobHovered());
    QTest::keyClick(f, Qt::Key_Up);
    QCOMPARE(f->value(), 21);
}

// A disabled fader gets no release and no leave: the hover and the drag end
// when it is disabled, and nothing looks hovered once it is enabled again.
void TestFaderPointer::disablingEndsHoverAndDrag()
{
    FaderHost host;
    QVERIFY(host.ready());
    C_ScrollBar *f = host.fader;
    QSignalSpy scrolls(f, &C_ScrollBar::Scroll);
    host.startDrag();
    QVERIFY(f->knobDragging());
    const QImage hovered = f->grab().toImage();

    host.setEnabled(false);
    QVERIFY(!f->knobHovered());
    QVERIFY(!f->knobDragging());
    QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(f->grab().toImage() != hovered);

    host.setEnabled(true);
    QVERIFY(!f->knobHovered());
    // The button is still held, away from the knob: no drag comes back.
    QTest::mouseMove(f, QPoint(50, 40));
    QCOMPARE(f->value(), 20);
    QCOMPARE(scrolls.count(), 0);
    host.endDrag();
}

// The hovered knob takes the keys so that the arrows reach it; when the
// hover ends they go back to the widget that had them, unless that one is
// gone or off, or another widget took them meanwhile.
void TestFaderPointer::hoverGivesTheKeysBack_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("keysEndAt");
    QTest::newRow("nothing") << "" << "box";
    QTest::newRow("the box went away") << "delete box" << "fader";
    QTest::newRow("the box was disabled") << "disable box" << "fader";
    QTest::newRow("the box was hidden") << "hide box" << "fader";
    QTest::newRow("another box took the keys") << "focus other" << "other";
    QTest::newRow("nothing had the keys before") << "no focus before" << "fader";
}

void TestFaderPointer::hoverGivesTheKeysBack()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, keysEndAt);
    FaderHost host;
    QPointer<QLineEdit> box = new QLineEdit(&host);
    box->setGeometry(110, 20, 80, 20);
    auto *other = new QLineEdit(&host);
    other->setGeometry(110, 60, 80, 20);
    box->show();
    other->show();
    QVERIFY(host.ready());
    if (meanwhile == "no focus before")
        box->clearFocus();
    else
        box->setFocus();

    host.hoverKnob();
    QCOMPARE(QApplication::focusWidget(), host.fader);
    QTest::keyClick(host.fader, Qt::Key_Up);
    QCOMPARE(host.fader->value(), 21);
    if (meanwhile == "delete box")
        delete box;
    else if (meanwhile == "disable box")
        box->setEnabled(false);
    else if (meanwhile == "hide box")
        box->hide();
    else if (meanwhile == "focus other")
        other->setFocus();

    host.pointerAway();
    QWidget *expected = keysEndAt == "box" ? static_cast<QWidget *>(box.data())
                        : keysEndAt == "other" ? static_cast<QWidget *>(other)
                                               : host.fader;
    QCOMPARE(QApplication::focusWidget(), expected);
    if (keysEndAt != "fader") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCOMPARE(static_cast<QLineEdit *>(expected)->text(), QString("5"));
    }
    QCOMPARE(host.fader->value(), 21);
}

// A drag that outruns the knob ends the hover but not the drag, which needs
// the keys it came with (losing them would end it); they go back at the
// release.
void TestFaderPointer::dragKeepsTheKeysUntilItEnds()
{
    FaderHost host;
    auto *box = new QLineEdit(&host);
    box->setGeometry(110, 20, 80, 20);
    box->show();
    QVERIFY(host.ready());
    box->setFocus();
    C_ScrollBar *f = host.fader;
    host.startDrag();
    host.dragTo(36);
    QVERIFY(!f->knobHovered());
    QVERIFY(f->knobDragging());
    QCOMPARE(QApplication::focusWidget(), f);
    host.dragTo(37);   // caught up: hovered again, the same keys
    host.dragTo(104);
    QVERIFY(f->knobDragging());
    QCOMPARE(f->value(), 1);
    QCOMPARE(QApplication::focusWidget(), f);
    host.endDrag(QPoint(50, 104));
    QCOMPARE(QApplication::focusWidget(), box);
}

QTEST_MAIN(TestFaderPointer)
#include "tst_fader_pointer.moc"
