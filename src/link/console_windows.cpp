/*
 * Keeps one guarded pointer per console model, so a lookup after the window is destroyed returns
 * null instead of a dangling pointer.
 */
#include "link/console_windows.h"

#include <QPointer>
#include <QWidget>

namespace comm {

namespace {
QPointer<QWidget> &slotFor(int model)
{
    static QPointer<QWidget> large;
    static QPointer<QWidget> compact;
    return model == 1 ? large : compact;
}
} // namespace

void registerConsoleWindow(int model, QWidget *window)
{
    slotFor(model) = window;
}

QWidget *consoleWindowFor(int model)
{
    return slotFor(model).data();
}

} // namespace comm
