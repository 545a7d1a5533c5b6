// A console window's own input: its two keys, dragging by the background,
// and the close request that ends the program.
#include "console_common/console_window.h"

#include "controls/image_button.h"
#include "link/comm_indicator.h"
#include "link/comm_set_frm.h"
#include "link/rs232_port.h"
#include "platform/program_exit.h"
#include "platform/prompter.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace console {

bool ConsoleWindow::eventFilter(QObject *watched, QEvent *event)
{
    // An application filter sees the keys of every window, disabled ones and
    // dialogs included: only keys aimed at this window count, while it is
    // enabled.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        // A key a control refused travels on to its parents: act on it once.
        const bool travelling = key == lastKey_ && key->timestamp() == lastKeyTime_
                                && lastKeyReceiver_ && w != lastKeyReceiver_
                                && w->isAncestorOf(lastKeyReceiver_);
        rememberKey(key, w);
        if (!travelling && w->window() == this && isEnabled()) {
            const QPointer<ConsoleWindow> alive(this);
            onKey(key);
            // The port chooser takes keys of its own while it is open; the
            // press that opened it then travels on, still known as this one.
            if (alive)
                rememberKey(key, w);
        }
    }
    return false; // the key goes on to its control
}

void ConsoleWindow::rememberKey(const QKeyEvent *key, QWidget *receiver)
{
    lastKey_ = key;
    lastKeyTime_ = key->timestamp();
    lastKeyReceiver_ = receiver;
}

void ConsoleWindow::onKey(QKeyEvent *key)
{
    const QString text = key->text();
    if (text.size() != 1)
        return;
    const char16_t code = text.at(0).unicode();
    if (code == u'w') {
        comm::CommIndicator::showWindow();
    } else if (code == u'c' && model_.window.portChooserKey) {
        // Modal: returns when the chooser closes; the link's timers go on.
        comm::CommSetFrm::showModal(this);
    }
}

bool ConsoleWindow::event(QEvent *event)
{
    // Activated with nothing holding the keys (as at the start, and after an
    // operation took them from the control that had them), Qt would put the
    // first start box in edit unasked. The window holds the keys itself
    // until the user presses a control that takes them.
    if (event->type() == QEvent::WindowActivate && !focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void ConsoleWindow::mousePressEvent(QMouseEvent *event)
{
    // A press that a child ignored (a label, a frame, a strip) reaches the
    // window too: only one on the background itself drags.
    if (childAt(event->position().toPoint())) {
        event->ignore();
        return;
    }
    dragCursor_ = event->globalPosition().toPoint();
    dragActive_ = true;
}

void ConsoleWindow::mouseMoveEvent(QMouseEvent *event)
{
    // A move with no button held means the release went elsewhere (or came
    // while an operation had the window disabled).
    if (event->buttons() == Qt::NoButton)
        dragActive_ = false;
    if (isMaximized())
        return;
    const bool onBackground = !childAt(event->position().toPoint());
    if (!dragActive_ && !onBackground) {
        event->ignore();
        return;
    }
    if (dragActive_) {
        // The window follows the cursor's pixel steps exactly.
        const QPoint cursor = event->globalPosition().toPoint();
        move(pos() + (cursor - dragCursor_));
        dragCursor_ = cursor;
    }
    for (int i = 0; i < C_Button1Count(); ++i)
        C_Button1(i)->setState(0);
}

void ConsoleWindow::mouseReleaseEvent(QMouseEvent *)
{
    dragActive_ = false;
}

void ConsoleWindow::closeEvent(QCloseEvent *event)
{
    // The window manager's close reaches a disabled window too; an operation
    // runs, so it is refused without a question. A close that arrives while
    // the question is open asks no second one.
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!isEnabled() || asking_) {
        event->ignore();
        return;
    }
    asking_ = true;
    const bool yes = platform::prompter().askYesNo(model_.window.exitQuestion);
    asking_ = false;
    if (!yes) {
        event->ignore();
        return;
    }
    event->accept();
    unload();
}

void ConsoleWindow::unload()
{
    unloaded_ = true;
    // Ends every wait, so no transaction resumes to report a time-out.
    engine_->shutDown();
    port_.CommClose();
    platform::exitProgram(0);
}

} // namespace console
