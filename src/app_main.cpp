/*
 * Names the Qt application and enters its event loop only when startup::Main returns true;
 * otherwise it exits with 0.
 */
#include "startup/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavenmoor"));
    if (!startup::Main())
        return 0;
    return QApplication::exec();
}
