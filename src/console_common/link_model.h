#pragma once

#include <QString>
#include <QtGlobal>

namespace console {

// The texts a console's link shows and logs (the large model's by default).
struct LinkTexts
{
    QString notConnected = QStringLiteral("Not connected");             // status
    QString connected = QStringLiteral("Successful connection");        // status
    QString typeMismatch = QStringLiteral("Type Mismatch");             // status
    // Box after a transaction without reply (with a trailing blank) and
    // after a missing heartbeat echo (without).
    QString replyTimeoutWarning =
        QStringLiteral("Target communication and connection timeout, disconnected. ");
    QString watchdogWarning =
        QStringLiteral("Target communication and connection timeout, disconnected.");
    QString sendPrefix = QStringLiteral("Send: ");      // log line of a sent frame, before the bytes
    QString heartbeatLine = QStringLiteral("Send: FC"); // log line of a heartbeat
    QString recvPrefix = QStringLiteral("Recv: ");      // log line of a received byte
    // Log line of each port opened while connecting; empty: none.
    QString connectingPrefix = QStringLiteral("Connecting to COM");
};

// Everything in which the two processor models' links differ. One link engine
// serves both consoles from these descriptions. The defaults describe the
// large model; the compact model is told by its differences from it.
struct LinkModel
{
    quint8 modelId = 0x82;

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
    // Large model: an upload's commit is sent with the pause flag, pauses in
    // steps with events between them and is not awaited. Compact model: the
    // commit is a frame like any other, sent without the pause flag and
    // awaited (commitPauseFlag false, commitPauseSteps 0, commitAwaitsReply true).
    bool commitPauseFlag = true;
    int commitPauseSteps = 10;
    int commitPauseStepMs = 500;
    bool commitAwaitsReply = false;

    int typeMismatchPauseMs = 1000;
    // Large model: the configured port (read on every pass), else COM1..12.
    // Compact model: always COM1..12.
    bool usesConfiguredPort = true;
    int sweepPorts = 12;

    LinkTexts texts;

    // The longest blocking pause a frame can take before its reply wait.
    int longestPauseMs() const
    {
        return qMax(zeroValuePauseMs, commitPauseSteps * commitPauseStepMs);
    }
    // How long a held transaction waits for the line before it gives up: a
    // frame ahead of it is answered or timed out within this, unless a
    // handler nested in that frame's pause holds the pause up.
    int holdLimitMs() const { return replyTimeoutMs + longestPauseMs(); }
};

} // namespace console
