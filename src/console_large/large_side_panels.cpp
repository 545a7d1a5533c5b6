// The two side panels: their hot zones, the pointer over them and their clicks.
#include "console_large/large_side_panels.h"

#include "console_large/large_pictures.h"
#include "console_large/main_frm_big.h"
#include "platform/prompter.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

namespace console_large {

namespace side_panels {

namespace {

bool within(int v, int low, int high)
{
    return v >= low && v <= high;
}

} // namespace

int groupStripZone(const QPoint &p, const QStringList &tops)
{
    if (within(p.x(), 0, 360) && within(p.y(), 100, 1880))
        return kNormalZone;
    if (!within(p.x(), 400, 870))
        return kNoZone;
    for (int g = 0; g < tops.size(); ++g) {
        const int top = tops.at(g).trimmed().toInt();
        if (within(p.y(), top, top + 440))
            return g;
    }
    return kNoZone;
}

bool inGroupModeZone(const QPoint &p)
{
    return within(p.x(), 30, 360) && within(p.y(), 2100, 4000);
}

} // namespace side_panels

namespace {

// Turns a panel's mouse events into its MouseMove and Click. Presses stop
// here: a press on a panel does not drag the window.
//
// A filter sees the mouse before QWidget drops it for a disabled widget, so
// the panel's enabled state (the window's, while an operation runs) is
// tested here: a disabled panel takes no move, press or click. Moves missed
// meanwhile are caught up when it is enabled again, so a click after an
// operation tests where the pointer is, not where it was before.
class SidePanelEvents : public QObject
{
public:
    SidePanelEvents(MainFrm_Big &window, QWidget *panel, void (MainFrm_Big::*click)())
        : QObject(panel), window_(window), panel_(panel), click_(click)
    {
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != panel_)
            return false;
        if (event->type() == QEvent::EnabledChange) {
            catchUpPointer();
            return false;
        }
        if (!panel_->isEnabled()) {
            if (!isMouseEvent(event->type()))
                return false;
            // A release while disabled ends the press without a click.
            pressed_ = false;
            return true;
        }
        switch (event->type()) {
        case QEvent::MouseMove:
            window_.sidePanelMouseMove(panel_, static_cast<QMouseEvent *>(event)->position());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            pressed_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *e = static_cast<QMouseEvent *>(event);
            const bool click = pressed_ && e->button() == Qt::LeftButton
                               && panel_->rect().contains(e->position().toPoint());
            pressed_ = false;
            if (click)
                (window_.*click_)();
            return true;
        }
        default:
            return false;
        }
    }

private:
    static bool isMouseEvent(QEvent::Type type)
    {
        return type == QEvent::MouseMove || type == QEvent::MouseButtonPress
               || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
    }

    // The pointer may have moved over the panel while it took no moves.
    void catchUpPointer()
    {
        if (!panel_->isEnabled() || !panel_->isVisible())
            return;
        const QPointF at = panel_->mapFromGlobal(QCursor::pos());
        if (panel_->rect().contains(at.toPoint()))
            window_.sidePanelMouseMove(panel_, at);
    }

    MainFrm_Big &window_;
    QWidget *panel_;
    void (MainFrm_Big::*click_)();
    bool pressed_ = false;
};

QPoint toTwips(QPointF pixels)
{
    return QPoint(static_cast<int>(platform::roundHalfEven(platform::pixelsToTwipsX(pixels.x()))),
                  static_cast<int>(platform::roundHalfEven(platform::pixelsToTwipsY(pixels.y()))));
}

} // namespace

void MainFrm_Big::connectSidePanels()
{
    if (QWidget *p7 = picture(QStringLiteral("Picture7")))
        new SidePanelEvents(*this, p7, &MainFrm_Big::Picture7_Click);
    if (QWidget *p8 = picture(QStringLiteral("Picture8")))
        new SidePanelEvents(*this, p8, &MainFrm_Big::Picture8_Click);
}

void MainFrm_Big::sidePanelMouseMove(QWidget *panel, QPointF pixels)
{
    const QPoint p = toTwips(pixels);
    tables().PanelPointer = p;
    const bool hot = panel == picture(QStringLiteral("Picture7"))
                         ? side_panels::groupStripZone(p, GroupButtonTops()) != side_panels::kNoZone
                         : side_panels::inGroupModeZone(p);
    panel->setCursor(hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MainFrm_Big::Picture7_Click()
{
    const int zone = side_panels::groupStripZone(tables().PanelPointer, GroupButtonTops());
    if (zone == side_panels::kNormalZone) {
        const QPointer<MainFrm_Big> alive(this);
        const bool yes = platform::prompter().askYesNo(model().groups.toNormalQuestion);
        if (!alive || !yes)
            return;
        tables().GroupMode = 0;
        SetMode(true);
        return;
    }
    if (zone == side_panels::kNoZone)
        return;
    // The strip shows the click even when the group is already current.
    setPicture(QStringLiteral("Picture7"), QPixmap(pictures::groupStrip(zone)));
    if (zone == tables().CurrentGroup)
        return;
    SelectGroup(zone, true);
}

void MainFrm_Big::Picture8_Click()
{
    if (!side_panels::inGroupModeZone(tables().PanelPointer))
        return;
    const QPointer<MainFrm_Big> alive(this);
    const bool yes = platform::prompter().askYesNo(model().groups.toGroupQuestion);
    if (!alive || !yes)
        return;
    tables().GroupMode = 1;
    SetMode(true);
}

} // namespace console_large
