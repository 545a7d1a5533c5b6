#pragma once

#include "console_common/link_engine.h"
#include "platform/window_timer.h"

#include <array>
#include <optional>

namespace console {

// One frame's transaction from its SendCommand call to its end. It lives on
// the stack of its SendCommand; the engine points at it only while it is
// held or its frame is on the line.
struct LinkEngine::Transaction
{
    enum class End { None, Answered, TimedOut, GaveUp, Aborted };

    // The caller's request.
    bool expectData = false;
    quint8 replyLength = 0;
    quint8 command = 0;
    quint8 block = 0;
    quint8 slot = 0;
    quint8 address = 0;
    quint8 value = 0;
    bool pauseFlag = false;

    quint64 session = 0;   // the port session it was started on
    bool probing = false;  // short time-out, silent failure

    End end = End::None;
    bool pausing = false;  // in the pause after its write: the line stays its own
    std::array<quint8, 256> reply{};
    platform::WindowTimer timeOuter;                // the reply time-out, armed after the pause
    std::optional<platform::WindowTimer> holdLimit; // while held: how long it may wait for the line

    bool ended() const { return end != End::None; }
    void stopTimers()
    {
        timeOuter.setEnabled(false);
        if (holdLimit)
            holdLimit->setEnabled(false);
    }
};

} // namespace console
