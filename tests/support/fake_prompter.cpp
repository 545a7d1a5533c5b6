/*
 * Each kind of box prefixes its text and goes through show. show records the entry and then runs
 * whileShown, so the entry is already in shown when the callback runs. A question returns the
 * current answer only after that callback, so the callback can change it.
 */
#include "support/fake_prompter.h"

namespace testsupport {

void FakePrompter::show(const QString &entry)
{
    shown << entry;
    if (whileShown)
        whileShown(entry);
}

void FakePrompter::warning(const QString &text)
{
    show(QStringLiteral("warning: ") + text);
}

void FakePrompter::critical(const QString &text)
{
    show(QStringLiteral("critical: ") + text);
}

bool FakePrompter::askYesNo(const QString &text)
{
    show(QStringLiteral("question: ") + text);
    return answer;
}

} // namespace testsupport
