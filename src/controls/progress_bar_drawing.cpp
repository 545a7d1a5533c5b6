#include "controls/progress_bar_drawing.h"

#include "controls/bgr_colour.h"
#include "platform/rounding.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace controls {

namespace {

constexpr unsigned int kEmptyColour = 0xC0C0C0;
constexpr unsigned int kTextColour = 0xC0FFFF;

// Lines leave their end point undrawn, so each covers [from, to).
void horizontalLine(QPainter &p, int x0, int x1, int y, const QColor &c)
{
    if (x1 > x0)
        p.fillRect(x0, y, x1 - x0, 1, c);
}

void verticalLine(QPainter &p, int x, int y0, int y1, const QColor &c)
{
    if (y1 > y0)
        p.fillRect(x, y0, 1, y1 - y0, c);
}

int channel(double v)
{
    return std::clamp(static_cast<int>(platform::roundHalfEven(v)), 0, 255);
}

void drawFrame(QPainter &p, int w, int h)
{
    const QColor black(Qt::black);
    horizontalLine(p, 0, w, 0, black);
    verticalLine(p, 0, 0, h - 1, black);
    verticalLine(p, w - 1, 0, h - 1, black);
    horizontalLine(p, 0, w, h - 1, black);
}

// The colour of a column depends on its place only, so a growing bar
// uncovers more of one fixed gradient. The steps are single precision on
// purpose: the rounding of the middle columns depends on it.
void drawGradient(QPainter &p, int w, int h, int percent)
{
    const int c = static_cast<int>(platform::roundHalfEven(w - 3));
    const int f = static_cast<int>(platform::roundHalfEven(static_cast<double>(w) * percent / 100.0));
    const int b = static_cast<int>(platform::roundHalfEven(h - 1));
    const float dR = static_cast<float>(-255.0 / c);
    const float dB = static_cast<float>(255.0 / c);

    for (int i = 0; i <= f - 3; ++i) {
        const int red = channel(255.0 + i * static_cast<double>(dR));
        const int blue = channel(i * static_cast<double>(dB));
        verticalLine(p, 1 + i, 1, b, QColor(red, 0, blue));
    }
    const QColor empty = bgrColour(kEmptyColour);
    // The grey pass starts on the last gradient column and paints it grey.
    for (int j = std::max(f - 3, 1); j <= c - 1; ++j)
        verticalLine(p, 1 + j, 1, b, empty);
}

void drawText(QPainter &p, int w, int percent)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    p.setFont(font);
    p.setPen(bgrColour(kTextColour));
    const QPointF at(w / 2.0 - 10.0, 3.0);
    p.drawText(QRectF(at, QSizeF(w, 100)), Qt::AlignLeft | Qt::AlignTop,
               QString::number(percent) + QLatin1Char('%'));
}

} // namespace

void drawProgressBar(QImage &surface, int percent)
{
    const int w = surface.width();
    const int h = surface.height();
    if (w <= 0 || h <= 0)
        return;
    QPainter p(&surface);
    drawFrame(p, w, h);
    drawGradient(p, w, h, percent);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawText(p, w, percent);
}

} // namespace controls
