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

struct Fill
{
    int c;   // the last column index of the bar's inside
    int f;   // the filled width
    int b;   // the row the columns stop above
};

Fill fillFor(int w, int h, int percent)
{
    return {static_cast<int>(platform::roundHalfEven(w - 3)),
            static_cast<int>(platform::roundHalfEven(static_cast<double>(w) * percent / 100.0)),
            static_cast<int>(platform::roundHalfEven(h - 1))};
}

void drawText(QPainter &p, const QFont &font, int w, int percent)
{
    p.setFont(font);
    p.setPen(bgrColour(kTextColour));
    const QPointF at(w / 2.0 - 10.0, 3.0);
    p.drawText(QRectF(at, QSizeF(w, 100)), Qt::AlignLeft | Qt::AlignTop,
               QString::number(percent) + QLatin1Char('%'));
}

} // namespace

ProgressBarPainter::ProgressBarPainter()
    : font_(QStringLiteral("宋体"))
{
    font_.setPointSizeF(14.25);
    font_.setBold(true);
}

// The colour of a column depends on its place only, so a growing bar
// uncovers more of one fixed gradient. The steps are single precision on
// purpose: the rounding of the middle columns depends on it.
const QImage &ProgressBarPainter::gradientFor(int w, int h)
{
    if (w == gradientW_ && h == gradientH_)
        return gradient_;
    gradientW_ = w;
    gradientH_ = h;
    // At 100 % the columns run from i = 0 to f - 3 = w - 3.
    const Fill fill = fillFor(w, h, 100);
    const int columns = std::max(fill.f - 2, 0);
    const int rows = std::max(fill.b - 1, 0);
    gradient_ = QImage();
    if (columns == 0 || rows == 0)
        return gradient_;
    gradient_ = QImage(columns, rows, QImage::Format_RGB32);
    // A bar too narrow for a step keeps the first column's colour.
    const float dR = fill.c > 0 ? static_cast<float>(-255.0 / fill.c) : 0.0f;
    const float dB = fill.c > 0 ? static_cast<float>(255.0 / fill.c) : 0.0f;
    for (int i = 0; i < columns; ++i) {
        const int red = channel(255.0 + i * static_cast<double>(dR));
        const int blue = channel(i * static_cast<double>(dB));
        const QRgb colour = qRgb(red, 0, blue);
        for (int y = 0; y < rows; ++y)
            gradient_.setPixel(i, y, colour);
    }
    return gradient_;
}

void ProgressBarPainter::draw(QImage &surface, int percent)
{
    const int w = surface.width();
    const int h = surface.height();
    if (w <= 0 || h <= 0)
        return;
    const QImage &gradient = gradientFor(w, h);
    const Fill fill = fillFor(w, h, percent);

    QPainter p(&surface);
    drawFrame(p, w, h);
    // Columns x = 1 .. f - 2, from y 1 down to (not including) y b.
    const int gradientColumns = std::min(fill.f - 2, gradient.width());
    if (gradientColumns > 0 && fill.b > 1)
        p.drawImage(QPoint(1, 1), gradient, QRect(0, 0, gradientColumns, fill.b - 1));
    // The grey pass starts on the last gradient column and paints it grey.
    const int firstGrey = std::max(fill.f - 3, 1);
    if (fill.c - 1 >= firstGrey && fill.b > 1)
        p.fillRect(1 + firstGrey, 1, fill.c - firstGrey, fill.b - 1, bgrColour(kEmptyColour));
    p.setRenderHint(QPainter::TextAntialiasing);
    drawText(p, font_, w, percent);
}

} // namespace controls
