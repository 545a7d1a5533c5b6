#pragma once

#include <QString>

class QWidget;

namespace platform {

struct FileDialogRequest
{
    QWidget *owner = nullptr;
    QString title;
    QString filterDescription;   // e.g. "Sound Profile (*.Corvantide)"
    QString filterPattern;       // e.g. "*.Corvantide"
    QString initialFolder;
    bool save = false;           // save dialog rather than open dialog
    bool overwritePrompt = false;
};

// The common open and save dialogs. Returns the chosen full path, or the
// empty text when the user cancels or the dialog fails.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    virtual QString choose(const FileDialogRequest &request) = 0;
};

class QtFileDialogs : public FileDialogs
{
public:
    QString choose(const FileDialogRequest &request) override;
};

} // namespace platform
