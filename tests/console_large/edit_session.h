#pragma once

// A large console connected to a mock processor on a pty over the fast link
// model, and the user's hand: drags on faders, clicks on option buttons and
// presses on switches, raised as the mouse events a user would cause.

#include "big_window.h"

#include "console_common/protocol.h"
#include "controls/c_scroll_bar.h"
#include "controls/fader_geometry.h"
#include "controls/flag_bar.h"
#include "controls/option_button_ex.h"
#include "mock_processor/mock_processor.h"
#include "support/isolation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <optional>

namespace editsession {

using bigwindow::fastLink;

inline QByteArray frame(int block, int slot, int address, int value)
{
    const char bytes[] = {'\xCD', '\x02', char(block), char(slot), char(address), char(value)};
    return QByteArray(bytes, 6);
}

// The six-byte frames the processor got since the last clear, CmdSet only
// (the identification and anything before the clear are left out).
inline QList<QByteArray> setFrames(const mock::MockProcessor &p)
{
    QList<QByteArray> out;
    for (const mock::ReceivedEntry &e : p.frames()) {
        if (quint8(e.bytes[1]) == console::CmdSet)
            out << e.bytes;
    }
    return out;
}

struct Session
{
    // connect false: the mock never answers the identification, so the
    // window keeps trying (and writes identification frames only).
    explicit Session(bool connect = true)
    {
        testsupport::isolateUserSettings();
        ok = processor.start();
        if (!connect)
            processor.setAnswerReads(false);
        // SAVEMODE Auto, as the console's reset leaves it: the connect's
        // sync reads it into the switch.
        processor.setCell(15, 0, 0, 1);
        fixture.emplace(fastLink(), [&] { testsupport::mapPort(1, processor.devicePath()); });
        if (connect)
            ok = ok && QTest::qWaitFor([&] { return window().engine().isConnected(); }, 3000);
        else
            ok = ok && QTest::qWaitFor([&] { return !processor.frames().isEmpty(); }, 3000);
        processor.clearReceived();
    }

    console_large::MainFrm_Big &window() { return *fixture->window; }
    QList<QByteArray> frames() const { return setFrames(processor); }
    bool waitFrames(int n, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return setFrames(processor).size() >= n; }, ms);
    }

    mock::MockProcessor processor;
    std::optional<bigwindow::Fixture> fixture;
    bool ok = false;
};

// Mouse events straight to the control, the way the window system hands them on.
inline void mouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButtons buttons, bool post = false)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const QPointF global = w->mapToGlobal(pos);
    if (post) {
        QCoreApplication::postEvent(w, new QMouseEvent(type, pos, global, button, buttons, Qt::NoModifier));
    } else {
        QMouseEvent e(type, pos, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

inline QPointF knobAt(const controls::C_ScrollBar *f, int position)
{
    const int x = (controls::fader::kColumnLeft + controls::fader::kColumnRight) / 2;
    return QPointF(x, controls::fader::knobCentreY(f->pixelsPerValue(), f->maxValue(), position));
}

// The pointer onto the knob, the button down: the drag starts.
inline void grab(controls::C_ScrollBar *f)
{
    const QPointF at(knobAt(f, 0).x(), f->knobY());
    mouse(f, QEvent::MouseMove, at, Qt::NoButton);
    mouse(f, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

// One drag step to a knob position (not a packed value); returns once the
// handler has ended, or at once when post is true.
inline void dragStep(controls::C_ScrollBar *f, int position, bool post = false)
{
    mouse(f, QEvent::MouseMove, knobAt(f, position), Qt::LeftButton, post);
}

inline void release(controls::C_ScrollBar *f)
{
    mouse(f, QEvent::MouseButtonRelease, QPointF(knobAt(f, 0).x(), f->knobY()), Qt::NoButton);
}

// A whole drag from where the knob stands to a position.
inline void dragTo(controls::C_ScrollBar *f, int position)
{
    grab(f);
    dragStep(f, position);
    release(f);
}

inline void click(controls::C_OptionEx *o, bool post = false)
{
    const QPointF c = QRectF(o->rect()).center();
    mouse(o, QEvent::MouseButtonPress, c, Qt::LeftButton, post);
    mouse(o, QEvent::MouseButtonRelease, c, Qt::NoButton, post);
}

// The user types a number into a start box, replacing its text.
template <class Box> void typeInto(Box *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

// A press on the switch's right half shows it on, on its left half off.
inline void press(controls::C_FlagBar *s, bool showOn, bool post = false)
{
    const QPointF at(showOn ? s->width() - 3 : 3, s->height() / 2.0);
    mouse(s, QEvent::MouseButtonPress, at, Qt::LeftButton, post);
    mouse(s, QEvent::MouseButtonRelease, at, Qt::NoButton, post);
}

} // namespace editsession
