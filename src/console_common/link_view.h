#pragma once

#include <QString>

namespace console {

// What the link shows on its console window. The window binds these to its
// status label, message boxes, progress bar and key-shift selector; tests
// bind them to a recorder.
class LinkView
{
public:
    virtual ~LinkView() = default;
    virtual void setStatus(const QString &text) = 0;
    // Blocks until the user closes the box; window timers go on meanwhile.
    virtual void showWarning(const QString &text) = 0;
    virtual void setProgress(int percent) = 0;
    // Puts the key-shift selector back to its middle position, without
    // raising any event.
    virtual void resetKeyShift() = 0;
};

} // namespace console
