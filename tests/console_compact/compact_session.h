#pragma once

// A compact console connected to a compact mock processor, with a record of
// every frame the processor got from its start on (clearReceived() does not
// touch it), so that a test can check the whole conversation afterwards.

#include "compact_window.h"

#include "controls/progress_bar.h"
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

    // From now on, each write of the bar's Value as (frames written so far, value).
    QList<QPair<int, int>> &watchBar()
    {
        MainFrm_Small &w = window();
        QObject::connect(w.C_ProgressBar1(), &controls::CustomControl::designChanged, &barGuard,
                         [this, &w](const QString &property) {
                             if (property == QLatin1String("Value"))
                                 barWrites << qMakePair(w.engine().state().ProgressCount,
                                                        w.C_ProgressBar1()->property("Value").toInt());
                         });
        return barWrites;
    }

    mutable QMutex mutex;
    QList<QByteArray> everything;
    QObject barGuard;
    QList<QPair<int, int>> barWrites;
};

// The bar over an operation of `frames` frames and a fixed total: written at
// every fifth frame and at every frame from the total on, capped at 100.
inline QList<QPair<int, int>> expectedBar(int frames, int total)
{
    QList<QPair<int, int>> out;
    for (int n = 1; n <= frames; ++n)
        if (n % 5 == 0 || n >= total)
            out << qMakePair(n, qMin(100, n * 100 / total));
    return out;
}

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
