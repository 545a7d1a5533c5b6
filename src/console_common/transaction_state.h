#pragma once

#include "console_common/protocol.h"

#include <QtGlobal>

#include <array>

namespace console {

// The link state of one console. The reply fields keep the settings of the
// last transaction between transactions, so bytes that arrive in between
// are dispatched by them.
struct TransactionState
{
    bool Connected = false;      // a processor answered the identification
    bool Probing = false;        // an identification runs: short wait, silent failure
    bool ExpectData = false;     // the pending command awaits data, not AckByte
    int ReplyLength = 0;
    int ReplyCount = 0;          // next index into ReplyBuffer
    bool AwaitingReply = false;
    bool ReplyOk = false;
    std::array<quint8, 5001> ReplyBuffer{};
    CommandFrame TxFrame{};
    bool ProgressActive = false; // frames advance the progress bar
    int ProgressCount = 0;
    int ProgressTotal = 0;
};

} // namespace console
