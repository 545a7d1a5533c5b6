/*
 * Draws the drop list's entries in a fixed palette at 9 points, one row per entry from the top,
 * with the selected row filled in the highlight colour. Pointer moves and presses are only passed
 * on as signals. append and setSelectedIndex change the data and schedule a repaint.
 */
#include "controls/drop_down_list.h"

#include "controls/bgr_colour.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"
#include "platform/services.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

namespace {
constexpr unsigned int kBackground = 0x7F7F7F;
constexpr unsigned int kText = 0x00FF00;
constexpr double kFontPoints = 9.0;
} // namespace

DropDownList::DropDownList(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                         | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColour(kBackground));
    pal.setColor(QPalette::WindowText, bgrColour(kText));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f = font();
    f.setPointSizeF(kFontPoints);
    setFont(f);
}

void DropDownList::append(const QString &text)
{
    entries_ << text;
    update();
}

void DropDownList::setSelectedIndex(int index)
{
    // Setting the index already selected skips the repaint.
    if (index == selected_)
        return;
    selected_ = index;
    update();
}

long long DropDownList::rowHeightTwips() const
{
    // At 9 points this is 20 x 9 = 180 twips, rounded half to even.
    return platform::roundHalfEven(20.0 * font().pointSizeF());
}

void DropDownList::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position());
}

void DropDownList::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed();
}

void DropDownList::paintEvent(QPaintEvent *)
{
    const double ty = static_cast<double>(platform::screen().twipsPerPixelY());
    // Converts the row height from twips to pixels, for example 180 twips at 15 twips per pixel
    // gives 12 pixels.
    const double rowHeight = static_cast<double>(rowHeightTwips()) / ty;
    QPainter p(this);
    for (int i = firstVisibleRow(); i < count(); ++i) {
        const QRectF row(0, (i - firstVisibleRow()) * rowHeight, width(), rowHeight);
        // A row starting at or below the bottom edge cannot show, and neither can any row after
        // it, so drawing stops there.
        if (row.top() >= height())
            break;
        if (i == selected_) {
            p.fillRect(row, palette().color(QPalette::Highlight));
            p.setPen(palette().color(QPalette::HighlightedText));
        } else {
            p.setPen(palette().color(QPalette::WindowText));
        }
        // The text is inset 2 pixels on each side and centred vertically in its row.
        p.drawText(row.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, entries_.at(i));
    }
}

} // namespace controls
