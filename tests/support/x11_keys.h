#pragma once

// A key press and release as X11 delivers it, with its text: QTest gives most
// keys none, while X11 gives Delete "\x7f", Backspace "\b", Return "\r" and
// Ctrl+V "\x16".

#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void x11Key(QWidget *w, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, w, key, text, modifiers);
}

} // namespace testsupport
