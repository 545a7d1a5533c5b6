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

// A large window with a large mock processor on COM1 and the fast link;
// connect false: no processor on any port, the window never connects.
struct Connected : testsupport::ConnectedConsole<console_large::MainFrm_Big>
{
    explicit Connected(bool connect = true, const console::LinkModel &link = fastLink())
        : ConnectedConsole(mock::MockProcessor::LargeModelId, link, connect)
    {
    }
};

using testsupport::frame;
using testsupport::setFrames;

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
