/*
 * Shows the program's message boxes through one helper that sets the icon, the common title and
 * the buttons, then runs the box modally over the active window.
 */
#include "platform/prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

QString applicationTitle()
{
    return QStringLiteral("Tavenmoor");
}

namespace {
int showBox(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
{
    // When no window is active, activeWindow() gives null and the box has no parent;
    // ApplicationModal still blocks input to every window.
    QMessageBox box(icon, applicationTitle(), text, buttons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // exec() returns the standard button that closed the box; askYesNo counts any result other
    // than Yes as no.
    return box.exec();
}
} // namespace

void MessageBoxPrompter::warning(const QString &text)
{
    showBox(QMessageBox::Warning, text, QMessageBox::Ok);
}

void MessageBoxPrompter::critical(const QString &text)
{
    showBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool MessageBoxPrompter::askYesNo(const QString &text)
{
    return showBox(QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace platform
