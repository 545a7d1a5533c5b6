#include "console_large/main_frm_big.h"

#include "console_large/large_link_model.h"
#include "console_large/large_model.h"
#include "console_large/large_pictures.h"
#include "console_large/save_mode_switch.h"
#include "link/rs232_port.h"

#include <utility>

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
    LookPictures looks;
    ensurePicturesRegistered();
    looks.background = QString::fromLatin1(pictures::kBackground);
    for (const auto &[name, path] : {std::pair{"Picture1", pictures::kPicture1},
                                     std::pair{"Picture2", pictures::kPicture2},
                                     std::pair{"Picture3", pictures::kPicture3},
                                     std::pair{"Picture4", pictures::kPicture4},
                                     std::pair{"Picture5", pictures::kPicture5},
                                     std::pair{"Picture8", pictures::kPicture8}})
        looks.pictures.emplace_back(QString::fromLatin1(name), QString::fromLatin1(path));
    // The group panel shows group 1 lit until a group is chosen.
    looks.pictures.emplace_back(QStringLiteral("Picture7"), pictures::groupStrip(0));
    for (const char *path : {pictures::kIcon16, pictures::kIcon32, pictures::kIcon48})
        looks.icons << QString::fromLatin1(path);
    showPictures(looks);
    connectSaveMode(*this);
    centreOnScreen();
    groupButtonTops_ = model().groups.buttonTops.split(QLatin1Char(','));
    runLoad(1);
}

void MainFrm_Big::connectPanels()
{
    connectSidePanels();
}

} // namespace console_large
