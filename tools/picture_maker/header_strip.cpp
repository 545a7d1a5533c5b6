#include "header_strip.h"

#include "look.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace picture_maker {

namespace {

QFont titleFont()
{
    return uiFont(10);
}

// The title's left edge, on a whole pixel so that the small text stays crisp.
double titleLeft(const StripColumn &c, const QFontMetricsF &fm)
{
    return std::round(c.centre - fm.horizontalAdvance(c.title) / 2);
}

} // namespace

QImage drawHeaderStrip(const StripSpec &spec)
{
    QImage img(spec.size, QImage::Format_RGB32);
    img.fill(colours::stripBand);
    QPainter p(&img);
    const int w = spec.size.width();
    const int h = spec.size.height();
    // A darker band inset in the panel: a shade above, a light edge below.
    p.setPen(colours::engraveDark.darker(120));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(colours::engraveLight);
    p.drawLine(0, h - 1, w - 1, h - 1);

    // Thin separators halfway between neighbouring columns.
    p.setPen(colours::stripSeparator);
    for (int i = 1; i < spec.columns.size(); ++i) {
        const int x = static_cast<int>(std::floor((spec.columns[i - 1].centre + spec.columns[i].centre) / 2));
        p.drawLine(x, 4, x, h - 5);
    }

    const QFont font = titleFont();
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(colours::text);
    // Cap height centred between the two edge lines.
    const double baseline = std::round((h - 1) / 2.0 + fm.capHeight() / 2);
    for (const StripColumn &c : spec.columns)
        p.drawText(QPointF(titleLeft(c, fm), baseline), c.title);
    return img;
}

QStringList stripProblems(const StripSpec &spec)
{
    QStringList problems;
    const QFontMetricsF fm(titleFont());
    for (int i = 0; i < spec.columns.size(); ++i) {
        const StripColumn &c = spec.columns[i];
        const double left = titleLeft(c, fm);
        const double right = left + fm.horizontalAdvance(c.title);
        const double lo = i == 0 ? 1 : (spec.columns[i - 1].centre + c.centre) / 2 + 2;
        const double hi = i + 1 == spec.columns.size() ? spec.size.width() - 1
                                                       : (c.centre + spec.columns[i + 1].centre) / 2 - 2;
        if (left < lo || right > hi)
            problems << QStringLiteral("%1: title \"%2\" spans %3..%4, room %5..%6")
                            .arg(spec.name, c.title)
                            .arg(left)
                            .arg(right)
                            .arg(lo)
                            .arg(hi);
    }
    return problems;
}

} // namespace picture_maker
