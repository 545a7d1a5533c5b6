/*
 * Builds the compact console window on the compact model. One constructor takes its port and link
 * from the caller; the other makes its own port and uses the compact link. Both then show the
 * pictures, centre the window and run the load.
 */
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
    showPictures(lookPictures());
    centreOnScreen();
    runLoad(kConsoleModel);
}

} // namespace console_compact
