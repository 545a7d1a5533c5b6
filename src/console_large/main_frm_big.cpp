#include "console_large/main_frm_big.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace console_large {

MainFrm_Big::MainFrm_Big(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Tavenmoor"));
    // Fixed client area of 15030 x 10110 twips.
    setFixedSize(platform::twipsToPixelsX(15030), platform::twipsToPixelsY(10110));
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }
}

} // namespace console_large
