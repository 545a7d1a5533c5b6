#pragma once

// The compact console window under test, on the shared console fixtures,
// and the compact model's addresses and defaults as its tables list them.

#include "console_compact/compact_link_model.h"
#include "console_compact/main_frm_small.h"
#include "support/console_fixture.h"

#include <vector>

namespace compactwindow {

using console_compact::MainFrm_Small;

// The compact link with short reply, probe and connect times.
inline console::LinkModel fastLink()
{
    return testsupport::fastLink(console_compact::compactLinkModel());
}

// A compact window whose ports all point nowhere (mapPorts may map some).
struct Fixture : testsupport::ConsoleFixture<MainFrm_Small>
{
    explicit Fixture(const console::LinkModel &link = console_compact::compactLinkModel(),
                     const std::function<void()> &mapPorts = {})
        : ConsoleFixture(link, mapPorts)
    {
    }
};

// A compact window with a compact mock processor on COM1 and the fast link.
struct Connected : testsupport::ConnectedConsole<MainFrm_Small>
{
    explicit Connected(bool connect = true, const console::LinkModel &link = fastLink())
        : ConnectedConsole(mock::MockProcessor::CompactModelId, link, connect)
    {
    }
};

using testsupport::frame;
using testsupport::setFrames;

inline const std::vector<int> kMusicAddresses{0, 1, 2, 3, 4, 5, 6, 7, 17, 18, 27, 25, 26, 29, 21, 28};
inline const std::vector<int> kMusicDefaults{10, 10, 10, 10, 10, 10, 10, 6, 80, 80, 21, 30, 30, 1, 0, 0};
inline const std::vector<int> kMicAddresses{7, 0, 1, 2, 3, 4, 5, 6, 8};
inline const std::vector<int> kMicDefaults{6, 10, 10, 10, 10, 10, 10, 10, 3};
inline const std::vector<int> kEffAddresses{30, 31, 80, 82, 98, 198, 140, 120, 180};
inline const std::vector<int> kEffDefaults{0, 8, 19, 80, 60, 30, 8, 60, 40};

} // namespace compactwindow
