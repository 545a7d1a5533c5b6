#include "console_compact/main_frm_small.h"

#include "console_compact/compact_link_model.h"
#include "console_compact/compact_model.h"
#include "console_compact/compact_pictures.h"
#include "link/rs232_port.h"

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
    // A picture not drawn yet loads empty: the window stays white and a
    // strip shows its column titles instead.
    ensurePicturesRegistered();
    LookPictures looks;
    looks.background = QString::fromLatin1(pictures::kBackground);
    const char *const strips[][2] = {{"Picture1", pictures::kPicture1},
                                     {"Picture2", pictures::kPicture2},
                                     {"Picture3", pictures::kPicture3},
                                     {"Picture5", pictures::kPicture5}};
    for (const auto &strip : strips)
        looks.pictures.emplace_back(QString::fromLatin1(strip[0]), QString::fromLatin1(strip[1]));
    looks.icons = QStringList{QString::fromLatin1(pictures::kIcon16),
                              QString::fromLatin1(pictures::kIcon32),
                              QString::fromLatin1(pictures::kIcon48)};
    showPictures(looks);
    centreOnScreen();
    runLoad(kConsoleModel);
}

} // namespace console_compact
