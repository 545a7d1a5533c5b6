#include "console_large/main_frm_big.h"

#include "console_large/large_link_model.h"
#include "console_large/large_model.h"
#include "link/console_windows.h"
#include "link/rs232_port.h"

#include <QGuiApplication>
#include <QScreen>

namespace console_large {

MainFrm_Big::MainFrm_Big(comm::RS232Port &port, const console::LinkModel &linkModel,
                         QWidget *parent)
    : ConsoleWindow(largeModel(), linkModel, port, parent)
{
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }
    load();
}

MainFrm_Big::MainFrm_Big(QWidget *parent)
    : MainFrm_Big(comm::RS232Port::shared(), largeLinkModel(), parent)
{
}

void MainFrm_Big::load()
{
    comm::registerConsoleWindow(1, this);
    // The side panels, the header boxes and strips, the frames and the
    // microphone faders stand where the design puts them.
    groupButtonTops_ = model().groups.buttonTops.split(QLatin1Char(','));
    fillAddresses();
    turnFaderTitlesOff();
    showMicHeader();
    ShowMusicPage(0);
    ShowEffectPage();
    fillPresetLists();
    LoadDefaults(false);
    resetLog();
    startLink();
}

} // namespace console_large
