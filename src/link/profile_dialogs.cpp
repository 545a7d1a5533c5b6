/*
 * Builds a platform file-dialog request for the *.Corvantide filter, starting in the application's
 * folder and owned by the window of the console named in programState().consoleModel, then checks
 * and trims the chosen path.
 */
#include "link/profile_dialogs.h"

#include "link/console_windows.h"
#include "link/program_state.h"
#include "platform/file_dialogs.h"
#include "platform/services.h"

#include <QCoreApplication>

namespace comm {

namespace {

// Blanks only: a tab or a line break is part of a file name.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only spaces are stripped from both ends: " a b " gives "a b", while a leading tab stays.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString chooseProfile(const QString &title, bool save)
{
    platform::FileDialogRequest request;
    request.owner = consoleWindowFor(programState().consoleModel);
    request.title = title;
    request.filterDescription = QStringLiteral("Sound Profile (*.Corvantide)");
    request.filterPattern = QStringLiteral("*.Corvantide");
    request.initialFolder = QCoreApplication::applicationDirPath();
    request.save = save;
    request.overwritePrompt = save;
    const QString path = platform::fileDialogs().choose(request);
    // The length is measured on the untrimmed path in local 8-bit bytes, so a 253-byte path is
    // refused even if trimming its blanks would bring it under 252.
    if (path.toLocal8Bit().size() > MaxProfilePathBytes)
        return QString();
    return trimBlanks(path);
}

} // namespace

QString OpenProfileDialog()
{
    return chooseProfile(QStringLiteral("View profile"), false);
}

QString SaveProfileDialog()
{
    return chooseProfile(QStringLiteral("Save profile"), true);
}

} // namespace comm
