#pragma once

#include <QString>

namespace platform {

// Message boxes. Every call blocks until the user answers, as a modal box
// does; window timers keep running meanwhile. Boxes carry no title of their
// own: every box shows the one application title.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual void warning(const QString &text) = 0;       // exclamation icon, OK
    virtual void critical(const QString &text) = 0;      // critical icon, OK
    virtual bool askYesNo(const QString &text) = 0;      // no icon, Yes/No; true for Yes
};

class MessageBoxPrompter : public Prompter
{
public:
    void warning(const QString &text) override;
    void critical(const QString &text) override;
    bool askYesNo(const QString &text) override;
};

// The title every message box of the program shows.
QString applicationTitle();

} // namespace platform
