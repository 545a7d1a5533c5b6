#pragma once

#include "console_common/console_window.h"

#include <QPointF>
#include <QStringList>

namespace comm { class RS232Port; }

namespace console_large {

// The large console's main window: the large model's design on the shared
// console window, its load in the large model's order.
class MainFrm_Big : public console::ConsoleWindow
{
    Q_OBJECT
public:
    // The window on the given serial port and link (tests); the program's
    // window owns its port and uses the large model's link.
    explicit MainFrm_Big(comm::RS232Port &port, const console::LinkModel &linkModel,
                         QWidget *parent = nullptr);
    explicit MainFrm_Big(QWidget *parent = nullptr);

    // The group buttons' top edges in twips, for the group panel's hit test.
    const QStringList &GroupButtonTops() const { return groupButtonTops_; }

    // Normal and group modes (large_group_mode.cpp). SetMode applies
    // GroupMode to the panels and presets, sending the mode first when send
    // is true and connected; SelectGroup makes group g current, shows it and,
    // when send is true and connected, pushes its three presets.
    void SetMode(bool send);
    void SelectGroup(int group, bool send);
    void applyModeQuietly() override { SetMode(false); }
    void applyImportedMode() override { SetMode(true); }

    // The side panels (large_side_panels.cpp): the pointer over a panel in
    // twips relative to it, and the panels' clicks, which test the stored
    // pointer.
    void sidePanelMouseMove(QWidget *panel, QPointF pixels);
    void Picture7_Click();
    void Picture8_Click();

protected:
    void connectPanels() override;

private:
    void init();
    void connectSidePanels();

    QStringList groupButtonTops_;
};

} // namespace console_large
