#pragma once

// The large window connected to a mock processor on a pty, with the fast
// link timings, and helpers to read the frames it sent.

#include "big_window.h"

#include "mock_processor/mock_processor.h"

#include <QByteArray>
#include <QList>
#include <QTest>

#include <memory>
#include <vector>

namespace bigwindow {

struct Connected
{
    // connect false: no processor on any port, the window never connects.
    explicit Connected(bool connect = true, const console::LinkModel &link = fastLink())
    {
        if (connect) {
            processor.start();
            fixture = std::make_unique<Fixture>(
                link, [this] { testsupport::mapPort(1, processor.devicePath()); });
        } else {
            fixture = std::make_unique<Fixture>(link);
        }
    }
    bool waitConnected()
    {
        const bool ok = QTest::qWaitFor([this] { return window().engine().isConnected(); }, 3000);
        processor.clearReceived();
        return ok;
    }
    console_large::MainFrm_Big &window() { return *fixture->window; }
    QList<QByteArray> frames() const
    {
        QList<QByteArray> out;
        for (const mock::ReceivedEntry &e : processor.frames())
            out << e.bytes;
        return out;
    }

    // The frames without those of one command (e.g. the connect attempts'
    // identification, which may come at any time once the link dropped).
    QList<QByteArray> framesBut(int command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : frames())
            if (static_cast<quint8>(f.at(1)) != command)
                out << f;
        return out;
    }

    mock::MockProcessor processor;
    std::unique_ptr<Fixture> fixture;
};

inline QByteArray frame(int command, int block, int slot, int address, int value)
{
    QByteArray f;
    for (int b : {0xCD, command, block, slot, address, value})
        f.append(static_cast<char>(b));
    return f;
}

// CmdSet frames of one block and slot: one per (address, value).
inline QList<QByteArray> setFrames(int block, int slot, const std::vector<int> &addresses,
                                   const std::vector<int> &values)
{
    QList<QByteArray> out;
    for (size_t j = 0; j < addresses.size(); ++j)
        out << frame(0x02, block, slot, addresses[j], values[j]);
    return out;
}

// The large model's addresses, from its parameter tables.
inline const std::vector<int> kMusicAddresses{7, 0, 1, 2, 3, 4, 5, 6, 27, 25, 26, 28};
inline const std::vector<int> kMusicDefaults{0, 20, 20, 20, 20, 20, 20, 20, 7, 50, 80, 0};
inline const std::vector<int> kMicAddresses{7, 0, 1, 2, 3, 4, 5, 6, 8};
inline const std::vector<int> kMicDefaults{6, 16, 20, 20, 20, 20, 20, 20, 0};
inline const std::vector<int> kKind0Addresses{80, 82, 98, 99, 10, 85, 83, 81};
inline const std::vector<int> kRowA{14, 5, 40, 60, 0, 63, 75, 63};
inline const std::vector<int> kKind1Addresses{80, 82, 98, 199, 130, 181, 110};
inline const std::vector<int> kRowC{14, 6, 40, 50, 0x35, 5, 0};

} // namespace bigwindow
