#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace platform {

QString QtFileDialogs::choose(const FileDialogRequest &request)
{
    QFileDialog dialog(request.owner, request.title, request.initialFolder,
                       request.filterDescription);
    // The description holds the pattern in brackets, which is all the filter
    // Qt needs; the pattern is named again for clarity of the request.
    dialog.setNameFilter(request.filterDescription);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Both dialogs accept a typed name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace platform
