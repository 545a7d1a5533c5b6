#pragma once

#include "console_common/profile_state.h"

#include <QString>

#include <optional>

namespace console {

struct ModelDescription;
class StartPanel;

// The start panel's boxes and spins into a state, and back onto a panel of
// the same description (spins first, so a panel's own rules keep them; then
// the texts as they were, typed or not).
void readStartPanel(const StartPanel &panel, ProfileState &state);
void writeStartPanel(const ProfileState &state, StartPanel &panel);

// An import tried on a copy of the console's state: the file is read once,
// its "Type" checked, and every key taken in the import's order and by its
// rules, so that the window is changed only by an import known to succeed.
class ProfileImport
{
public:
    enum class Outcome {
        NoFile,     // no path, or nothing exists there: end silently
        WrongType,  // "Type" missing or not the model's
        DataError,  // a value the import cannot take
        Imported,   // state holds the result
    };

    struct Result
    {
        Outcome outcome = Outcome::NoFile;
        QString message;                  // the message box text; empty for NoFile and Imported
        QString failedKey;                // DataError: the key that stopped the import
        std::optional<ProfileState> state;  // Imported: everything after the import's steps
    };

    static Result dryRun(const ModelDescription &model, const ProfileState &current,
                         const QString &path);
};

} // namespace console
