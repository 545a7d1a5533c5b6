#pragma once

#include <QString>
#include <QtGlobal>

namespace console {

// The texts a console's link shows and logs.
struct LinkTexts
{
    QString notConnected;          // status
    QString connected;             // status
    QString typeMismatch;          // status
    QString replyTimeoutWarning;   // box after a transaction without reply
    QString watchdogWarning;       // box after a missing heartbeat echo
    QString sendPrefix;            // log line of a sent frame, before the bytes
    QString heartbeatLine;         // log line of a heartbeat
    QString recvPrefix;            // log line of a received byte, before the byte
    QString connectingPrefix;      // log line of each port opened; empty: none
};

// Everything in which the two processor models' links differ. One link engine
// serves both consoles from these descriptions.
struct LinkModel
{
    quint8 modelId = 0;

    // Timer intervals, milliseconds.
    int pollMs = 15;
    int heartbeatMs = 1000;
    int watchdogMs = 6500;
    int replyTimeoutMs = 4000;
    int probeTimeoutMs = 700;
    int connectFirstMs = 100;
    int connectMs = 2000;

    // Slot byte: the large model maps presets to memory slots; the compact
    // model sends the caller's preset unchanged.
    bool mapSlots = true;

    // The pause after a frame whose value byte is 0, when the caller asks.
    int zeroValuePauseMs = 1500;
    bool pumpAfterZeroValuePause = true;
    // Large model: an upload's commit pauses in steps with events between
    // them and is not awaited. Compact model: the commit is a frame like any
    // other (commitPauseSteps 0, commitAwaitsReply true).
    int commitPauseSteps = 10;
    int commitPauseStepMs = 500;
    bool commitAwaitsReply = false;

    int typeMismatchPauseMs = 1000;
    // Large model: the configured port (read on every pass), else COM1..12.
    // Compact model: always COM1..12.
    bool usesConfiguredPort = true;
    int sweepPorts = 12;

    LinkTexts texts;
};

} // namespace console
