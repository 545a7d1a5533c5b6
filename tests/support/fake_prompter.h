#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace testsupport {

// Answers message boxes without a screen. Each box is recorded as
// "warning: <text>", "critical: <text>" or "question: <text>"; questions are
// answered with `answer`. `whileShown` runs while a box is "open", so a test
// can let time pass (timers keep running under a modal box).
class FakePrompter : public platform::Prompter
{
public:
    void warning(const QString &text) override;
    void critical(const QString &text) override;
    bool askYesNo(const QString &text) override;

    QStringList shown;
    bool answer = true;
    std::function<void(const QString &entry)> whileShown;

private:
    void show(const QString &entry);
};

} // namespace testsupport
