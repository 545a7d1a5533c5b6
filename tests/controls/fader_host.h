#pragma once

#include "controls/c_scroll_bar.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <vector>

// A window holding one fader at (20, 20), shown and active, that records the
// keys the fader passes on to it.
class FaderHost : public QWidget
{
public:
    explicit FaderHost(bool tall = true, int maxValue = 40)
    {
        // Park the pointer off this window: one left on the knob of an earlier
        // window would hover this fader as it appears, and the offscreen
        // platform then loses the leave that should follow.
        QCursor::setPos(790, 790);
        QCoreApplication::processEvents();
        resize(200, 200);
        fader = new controls::C_ScrollBar(this);
        fader->setShowSize(tall);
        fader->setGeometry(20, 20, 80, 100);
        fader->setMaxValue(maxValue);
        show();
        activateWindow();
    }

    bool ready() { return QTest::qWaitForWindowActive(this); }

    // Puts the pointer on the knob's centre, with no button held.
    void hoverKnob() { QTest::mouseMove(fader, QPoint(50, fader->knobY())); }
    // Puts the pointer on the window, off the fader.
    void pointerAway() { QTest::mouseMove(this, QPoint(150, 150)); }

    // Hovers the knob and starts a drag with a left press.
    void startDrag()
    {
        hoverKnob();
        QTest::mousePress(fader, Qt::LeftButton, {}, QPoint(50, fader->knobY()));
    }
    // A drag step: the pointer at y in the knob column, left button held.
    void dragTo(int y) { QTest::mouseMove(fader, QPoint(50, y)); }
    void endDrag(QPoint at = QPoint(50, 50))
    {
        QTest::mouseRelease(fader, Qt::LeftButton, {}, at);
    }

    controls::C_ScrollBar *fader = nullptr;
    std::vector<int> keysPassedOn;

protected:
    void keyPressEvent(QKeyEvent *event) override { keysPassedOn.push_back(event->key()); }
};
