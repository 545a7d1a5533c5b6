/*
 * Drawing helpers shared by the pictures: a fixed UI font, text placed in a box by alignment with
 * cap-height vertical centring, rotated text, and rounded key faces and wells. drawKey and
 * drawLitKey share drawFace with different colour sets. drawVerticalText reuses drawText in a
 * rotated coordinate system. Every painting helper saves and restores the painter, so the caller's
 * pen, font, brush and transform come back unchanged.
 */
#include "look.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace picture_maker {

QFont uiFont(int pixelSize, bool bold, qreal letterSpacing)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    // A spacing of zero leaves the font's default letter spacing in place.
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

void drawText(QPainter &p, const QRectF &box, int alignment, const QString &text, const QFont &font,
              const QColor &colour)
{
    const QFontMetricsF fm(font);
    const qreal width = fm.horizontalAdvance(text);
    // Text starts at the box's left edge unless AlignHCenter or AlignRight is set. For example,
    // 40-pixel text centred in a box from 10 to 110 starts at 60 − 20 = 40.
    qreal x = box.left();
    if (alignment & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = box.right() - width;
    // Cap height centred in the box reads as centred for captions.
    const qreal capHeight = fm.capHeight();
    // With no vertical flag the text hangs from the top, with its baseline one ascent below
    // box.top().
    qreal baseline = box.top() + fm.ascent();
    if (alignment & Qt::AlignVCenter)
        baseline = box.center().y() + capHeight / 2;
    else if (alignment & Qt::AlignBottom)
        baseline = box.bottom();
    p.save();
    p.setFont(font);
    p.setPen(colour);
    // Rounding the start point keeps glyphs on whole pixels, as titleLeft does for the header
    // strips.
    p.drawText(QPointF(std::round(x), std::round(baseline)), text);
    p.restore();
}

void drawVerticalText(QPainter &p, const QRect &box, const QString &text, const QFont &font,
                      const QColor &colour)
{
    p.save();
    // Turn about the box's centre; width and height swap.
    const QPointF centre(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0);
    p.translate(centre);
    // Because y points down, −90 turns the text counter-clockwise so that it reads from bottom to
    // top.
    p.rotate(-90);
    const QRectF turned(-box.height() / 2.0, -box.width() / 2.0, box.height(), box.width());
    drawText(p, turned, Qt::AlignCenter, text, font, colour);
    p.restore();
}

namespace {

QPainterPath roundedBox(const QRect &box, int radius)
{
    QPainterPath path;
    // Through the pixel centres, so that a one-pixel rim lands on whole pixels.
    path.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    return path;
}

void drawFace(QPainter &p, const QRect &box, int radius, const QColor &top, const QColor &bottom,
              const QColor &rim, const QColor &shine)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    const QPainterPath path = roundedBox(box, radius);
    p.fillPath(path, fill);
    // A one-pixel shine under the top rim gives the key its edge.
    p.setPen(QPen(shine, 1));
    // The shine starts and ends radius pixels in from the sides, so it stays clear of the rounded
    // corners.
    p.drawLine(QPointF(box.left() + radius, box.top() + 1.5), QPointF(box.right() - radius + 1, box.top() + 1.5));
    p.setPen(QPen(rim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

} // namespace

void drawKey(QPainter &p, const QRect &box, int radius)
{
    drawFace(p, box, radius, colours::keyTop, colours::keyBottom, colours::keyRim, colours::keyShine);
}

void drawLitKey(QPainter &p, const QRect &box, int radius)
{
    drawFace(p, box, radius, colours::litTop, colours::litBottom, colours::accent, colours::accent.lighter(115));
}

void drawActiveWell(QPainter &p, const QRect &box, int radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = roundedBox(box, radius);
    p.fillPath(path, colours::wellFill);
    p.setPen(QPen(colours::wellRim, 1));
    p.drawPath(path);
    // With antialiasing off, the lamp has hard pixel edges. In a box 40 wide, the 9-pixel lamp
    // starts at left + (40 − 9)/2 = left + 15.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The lamp: a short amber bar near the top, where a lit indicator sits on a panel.
    p.fillRect(QRect(box.left() + (box.width() - 9) / 2, box.top() + 5, 9, 3), colours::accent);
    p.restore();
}

} // namespace picture_maker
