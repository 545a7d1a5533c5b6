#pragma once

#include "link/comm_log.h"

#include <QWidget>

class QPlainTextEdit;

namespace platform { class WindowTimer; }

namespace comm {

// The communication log window: a tool window that shows CommLog and copies
// it into its text box five times a second when its length changed. While
// the window is loaded, CommLog::isOpen() is true and the consoles log their
// traffic. There is at most one; closing it unloads (destroys) it.
class CommIndicator : public QWidget
{
    Q_OBJECT
public:
    // Loads the window when it is not loaded, and shows it (modeless, no
    // owner). A second call shows the same window.
    static CommIndicator *showWindow();
    // The loaded window, or null.
    static CommIndicator *instance();

    ~CommIndicator() override;

    QPlainTextEdit *const Text1;
    platform::WindowTimer *const Timer1;

    // Length of CommLog when it was last copied into the text box.
    int ShownLength() const { return shownLength_; }

    // Timer1's tick: empties a log of more than 60000 characters, then
    // copies the log when its length differs from ShownLength.
    void refresh();

    static constexpr int MaxLogLength = CommLog::MaxLength;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CommIndicator();
    void unload();
    void placeText();

    int shownLength_ = 0;
    bool loaded_ = false;
};

} // namespace comm
