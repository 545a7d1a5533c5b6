#include "console_large/main_frm_big.h"

#include "console_large/large_link_model.h"
#include "console_large/large_model.h"
#include "console_large/large_pictures.h"
#include "console_large/save_mode_switch.h"
#include "link/console_windows.h"
#include "link/rs232_port.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace console_large {

MainFrm_Big::MainFrm_Big(comm::RS232Port &port, const console::LinkModel &linkModel,
                         QWidget *parent)
    : ConsoleWindow(largeModel(), linkModel, port, parent)
{
    init();
}

MainFrm_Big::MainFrm_Big(QWidget *parent)
    : ConsoleWindow(largeModel(), largeLinkModel(), std::make_unique<comm::RS232Port>(), parent)
{
    init();
}

void MainFrm_Big::init()
{
    showPictures();
    connectSaveMode(*this);
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }
    load();
}

void MainFrm_Big::showPictures()
{
    ensurePicturesRegistered();
    setBackgroundPicture(QPixmap(QString::fromLatin1(pictures::kBackground)));
    const std::pair<const char *, const char *> strips[] = {
        {"Picture1", pictures::kPicture1}, {"Picture2", pictures::kPicture2},
        {"Picture3", pictures::kPicture3}, {"Picture4", pictures::kPicture4},
        {"Picture5", pictures::kPicture5}, {"Picture8", pictures::kPicture8}};
    for (const auto &[name, path] : strips)
        setPicture(QString::fromLatin1(name), QPixmap(QString::fromLatin1(path)));
    // The group panel shows group 1 lit until a group is chosen.
    setPicture(QStringLiteral("Picture7"), QPixmap(pictures::groupStrip(0)));
    QIcon icon;
    for (const char *path : {pictures::kIcon16, pictures::kIcon32, pictures::kIcon48})
        icon.addFile(QString::fromLatin1(path));
    setWindowIcon(icon);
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
    connectPresetLists();
    connectSidePanels();
    LoadDefaults(false);
    resetLog();
    startLink();
}

} // namespace console_large
