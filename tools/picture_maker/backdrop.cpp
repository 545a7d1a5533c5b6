#include "backdrop.h"

#include "look.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <random>

namespace picture_maker {

namespace {

int channel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Dark graphite: a vertical gradient, a faint light from above and fine
// horizontal brushing. The brushing varies by row and only slowly along a
// row, which keeps it calm and the PNG small.
void paintGraphite(QImage &img, quint32 seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> rowNoise(0.0, 1.0);
    std::uniform_real_distribution<double> phase(0.0, 6.2831853);
    std::uniform_real_distribution<double> period(90.0, 260.0);

    const int w = img.width();
    const int h = img.height();
    double smoothed = 0;
    for (int y = 0; y < h; ++y) {
        // Neighbouring rows share part of their grain, like a brushed sheet.
        smoothed = 0.55 * smoothed + 0.45 * rowNoise(rng);
        const double grain = 1.6 * smoothed;
        const double streakPhase = phase(rng);
        const double streakPeriod = period(rng);
        const double t = static_cast<double>(y) / (h - 1);
        const QColor &a = colours::backdropTop;
        const QColor &b = colours::backdropBottom;
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w * 0.5) / (w * 0.5);
            const double dy = static_cast<double>(y) / h;
            // Light from above the middle, falling off to the sides and down.
            const double glow = 7.0 * std::exp(-(dx * dx * 1.4 + dy * dy * 3.0));
            const double streak = 0.7 * std::sin(x / streakPeriod * 6.2831853 + streakPhase);
            const double lift = glow + grain + streak;
            line[x] = qRgb(channel(a.red() + (b.red() - a.red()) * t + lift),
                           channel(a.green() + (b.green() - a.green()) * t + lift),
                           channel(a.blue() + (b.blue() - a.blue()) * t + lift * 1.1));
        }
    }
}

void paintPanel(QPainter &p, const Panel &panel)
{
    const QRectF r(panel.rect);
    constexpr qreal radius = 3;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel drop shadow to the right and below lifts the panel off the sheet.
    QPainterPath shadow;
    shadow.addRoundedRect(r.translated(1, 1), radius, radius);
    p.fillPath(shadow, colours::panelShadow);
    QPainterPath body;
    body.addRoundedRect(r, radius, radius);
    // Inside the rounded corners the fill is exactly the controls' own colour.
    p.fillPath(body, colours::panel);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int left = panel.rect.left();
    const int right = panel.rect.right();
    p.setPen(colours::panelHighlight);
    p.drawLine(left + 3, panel.rect.top(), right - 3, panel.rect.top());
    if (panel.headerRule >= 0) {
        p.setPen(colours::engraveDark);
        p.drawLine(left + 8, panel.headerRule, right - 8, panel.headerRule);
        p.setPen(colours::engraveLight);
        p.drawLine(left + 8, panel.headerRule + 1, right - 8, panel.headerRule + 1);
    }
    p.restore();
}

} // namespace

QImage drawBackdrop(const BackdropSpec &spec)
{
    QImage img(spec.size, QImage::Format_RGB32);
    paintGraphite(img, spec.seed);
    QPainter p(&img);
    for (const Panel &panel : spec.panels)
        paintPanel(p, panel);
    for (const QLine &rule : spec.rules) {
        p.setPen(QColor(0, 0, 0, 90));
        p.drawLine(rule);
        p.setPen(QColor(255, 255, 255, 18));
        p.drawLine(rule.translated(0, 1));
    }
    const QFont font = uiFont(10, true, 1.0);
    for (const Caption &c : spec.captions)
        drawText(p, c.box, c.alignment, c.text, font, colours::caption);
    return img;
}

QImage addBackdrop(PictureSet &set, const BackdropSpec &spec)
{
    const QImage img = drawBackdrop(spec);
    set.pictures.append({set.background, img});
    for (const Panel &panel : spec.panels)
        set.panels << panel.rect;
    for (const Caption &caption : spec.captions)
        set.captions << caption.box;
    return img;
}

} // namespace picture_maker
