#include "console_compact/main_frm_small.h"

#include "console_compact/compact_link_model.h"
#include "console_compact/compact_model.h"
#include "console_compact/compact_pictures.h"
#include "link/console_windows.h"
#include "link/rs232_port.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace console_compact {

MainFrm_Small::MainFrm_Small(comm::RS232Port &port, const console::LinkModel &linkModel,
                             QWidget *parent)
    : ConsoleWindow(compactModel(), linkModel, port, parent)
{
    init();
}

MainFrm_Small::MainFrm_Small(QWidget *parent)
    : ConsoleWindow(compactModel(), compactLinkModel(), std::make_unique<comm::RS232Port>(), parent)
{
    init();
}

void MainFrm_Small::init()
{
    showPictures();
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }
    load();
}

void MainFrm_Small::showPictures()
{
    // A picture not drawn yet loads empty: the window stays white and a
    // strip shows its column titles instead.
    ensurePicturesRegistered();
    setBackgroundPicture(QPixmap(QString::fromLatin1(pictures::kBackground)));
    const std::pair<const char *, const char *> strips[] = {
        {"Picture1", pictures::kPicture1}, {"Picture2", pictures::kPicture2},
        {"Picture3", pictures::kPicture3}, {"Picture5", pictures::kPicture5}};
    for (const auto &[name, path] : strips) {
        const QPixmap strip(QString::fromLatin1(path));
        if (!strip.isNull())
            setPicture(QString::fromLatin1(name), strip);
    }
    QIcon icon;
    for (const char *path : {pictures::kIcon16, pictures::kIcon32, pictures::kIcon48}) {
        const QPixmap size(QString::fromLatin1(path));
        if (!size.isNull())
            icon.addPixmap(size);
    }
    if (!icon.isNull())
        setWindowIcon(icon);
}

void MainFrm_Small::load()
{
    // The effect list's first preset is current before anything reads it.
    tables().CurrentEffPreset = static_cast<quint8>(model().effect.firstPreset);
    comm::registerConsoleWindow(kConsoleModel, this);
    // The header boxes and strips, the frames and the microphone faders
    // stand where the design puts them.
    fillAddresses();
    turnFaderTitlesOff();
    showMicHeader();
    ShowMusicPage(0);
    ShowEffectPage();
    fillPresetLists();
    connectPresetLists();
    LoadDefaults(false);
    resetLog();
    startLink();
}

} // namespace console_compact
