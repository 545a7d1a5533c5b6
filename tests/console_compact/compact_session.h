#pragma once

// A compact console connected to a compact mock processor, with a record of
// every frame the processor got from its start on (clearReceived() does not
// touch it), so that a test can check the whole conversation afterwards.

#include "compact_window.h"

#include "support/isolation.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTest>

namespace compactsession {

using compactwindow::Connected;
using compactwindow::MainFrm_Small;

// The blocks only the large model has: group mode, SAVEMODE, group effect kinds.
inline bool isLargeOnlyBlock(const QByteArray &f)
{
    const int block = static_cast<quint8>(f.at(2));
    return block == 14 || block == 15 || block == 16;
}

struct Session : Connected
{
    explicit Session(bool connect = true, const console::LinkModel &link = compactwindow::fastLink())
        : Connected(connect, link)
    {
        processor.setReceiveHook([this](const mock::ReceivedEntry &e) {
            if (e.bytes.size() != 6)
                return;
            QMutexLocker lock(&mutex);
            everything << e.bytes;
        });
    }
    ~Session() { processor.setReceiveHook({}); }

    QList<QByteArray> everyFrame() const
    {
        processor.waitUntilReceived();   // what the console wrote has been through the hook
        QMutexLocker lock(&mutex);
        return everything;
    }
    // The frames of one block or more of the large model's only, since the start.
    QList<QByteArray> largeOnlyFrames() const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : everyFrame())
            if (isLargeOnlyBlock(f))
                out << f;
        return out;
    }

    mutable QMutex mutex;
    QList<QByteArray> everything;
};

// Frames of one command since the last clear.
inline QList<QByteArray> framesOf(const Connected &c, int command)
{
    QList<QByteArray> out;
    for (const QByteArray &f : c.frames())
        if (static_cast<quint8>(f.at(1)) == command)
            out << f;
    return out;
}

} // namespace compactsession
