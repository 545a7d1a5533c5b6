#pragma once

// The large console window under test, on the shared console fixture: its
// own serial port, every COM port pointing nowhere unless a test maps one,
// message boxes answered by a fake, and the program's exit recorded instead
// of taken.

#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "support/console_fixture.h"

#include <functional>

namespace bigwindow {

// The large link with short reply, probe and connect times, for tests whose
// point is not the real timings.
inline console::LinkModel fastLink()
{
    return testsupport::fastLink(console_large::largeLinkModel());
}

struct Fixture : testsupport::ConsoleFixture<console_large::MainFrm_Big>
{
    // mapPorts runs after every port was pointed nowhere, to map some.
    explicit Fixture(const console::LinkModel &link = console_large::largeLinkModel(),
                     const std::function<void()> &mapPorts = {})
        : ConsoleFixture(link, mapPorts)
    {
    }
};

} // namespace bigwindow
