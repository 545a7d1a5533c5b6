#pragma once

// The large console window under test: its own serial port, every COM port
// pointing nowhere unless a test maps one, message boxes answered by a fake,
// and the program's exit recorded instead of taken.

#include "console_large/large_link_model.h"
#include "console_large/main_frm_big.h"
#include "link/comm_indicator.h"
#include "link/comm_log.h"
#include "link/program_state.h"
#include "link/rs232_port.h"
#include "platform/program_exit.h"
#include "platform/services.h"
#include "support/fake_prompter.h"
#include "support/pty_pair.h"

#include <QList>

#include <functional>

#include <memory>

namespace bigwindow {

// The large link with short reply, probe and connect times, for tests whose
// point is not the real timings.
inline console::LinkModel fastLink()
{
    console::LinkModel m = console_large::largeLinkModel();
    m.replyTimeoutMs = 400;
    m.probeTimeoutMs = 100;
    m.connectFirstMs = 10;
    m.connectMs = 200;
    return m;
}


struct Fixture
{
    // mapPorts runs after every port was pointed nowhere, to map some.
    explicit Fixture(const console::LinkModel &link = console_large::largeLinkModel(),
                     const std::function<void()> &mapPorts = {})
    {
        for (int n = 1; n <= 15; ++n)
            testsupport::mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));
        if (mapPorts)
            mapPorts();
        comm::programState().userCommPort = 0;
        comm::CommLog::instance().replace(QStringLiteral("earlier text"));
        window = std::make_unique<console_large::MainFrm_Big>(port, link);
    }
    ~Fixture()
    {
        window.reset();
        delete comm::CommIndicator::instance();
    }

    testsupport::FakePrompter prompter;
    platform::ScopedServices services{platform::Services{nullptr, &prompter, nullptr, nullptr, nullptr}};
    QList<int> exits;
    platform::ScopedExitHandler exitHandler{[this](int status) { exits << status; }};
    comm::RS232Port port;
    std::unique_ptr<console_large::MainFrm_Big> window;
};

} // namespace bigwindow
