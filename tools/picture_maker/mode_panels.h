#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace picture_maker {

// The group-mode side panel: a NORMAL tab to go back to normal mode, the word
// GROUP for the mode in force and six group buttons. Rectangles in the
// panel's own pixels; the tab and the buttons are exactly the hot zones.
struct GroupStripSpec
{
    QSize size;
    QPoint place; // where the window puts the panel, to take the backdrop under it
    QRect normalTab;
    QRect groupWord;
    QList<QRect> buttons;
};

// The normal-mode side panel: NORMAL in force above a GROUP tab.
struct NormalPanelSpec
{
    QSize size;
    QPoint place;
    QRect normalWord;
    QRect groupTab;
};

// Each panel starts as the backdrop it covers, so that its bare parts are
// seamless with the window around it. The group strip keeps an alpha channel
// (fully opaque): 32 bits per pixel.
QImage drawGroupStrip(const QImage &backdrop, const GroupStripSpec &spec, int litButton);
QImage drawNormalPanel(const QImage &backdrop, const NormalPanelSpec &spec);

} // namespace picture_maker
