// compact-preview: the compact console shown as the program shows its
// console, with the same screen checks, settings file and ports.
#include "console_compact/main_frm_small.h"
#include "startup/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavenmoor"));
    using console_compact::MainFrm_Small;
    if (!startup::Main(MainFrm_Small::kConsoleModel, [] { return new MainFrm_Small(); }))
        return 0;
    return QApplication::exec();
}
