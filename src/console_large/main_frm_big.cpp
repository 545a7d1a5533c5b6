/*
 * Builds the large console's window on the shared console window with the large model. One
 * constructor takes a given port and link; the other creates its own port and uses the large link
 * model. Both constructors finish with the same init, which sets the pictures, Check1's wiring and
 * the group tops, then runs load 1.
 */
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
    showPictures(pictures::lookPictures());
    connectSaveMode(*this);
    centreOnScreen();
    // groupStripZone trims each piece before reading it as a number, so spaces after commas are
    // harmless.
    groupButtonTops_ = model().groups.buttonTops.split(QLatin1Char(','));
    runLoad(1);
}

void MainFrm_Big::connectPanels()
{
    connectSidePanels();
}

} // namespace console_large
