#include "mockup.h"

#include "look.h"

#include <QPainter>

#include <algorithm>

namespace picture_maker {

namespace {

// A layer index outside mockupLayers gets an empty list from value(), so nothing is drawn. A file
// that the set lacks is skipped without notice.
void drawPictures(QPainter &p, const PictureSet &set, int layer, bool overControls)
{
    for (const PlacedPicture &placed : set.mockupLayers.value(layer))
        if (placed.overControls == overControls)
            if (const QImage *img = findPicture(set, placed.file))
                p.drawImage(placed.place, *img);
}

// Groove, middle knob and tip frame where the fader control draws them, in
// its tall or short layout.
void drawFaderStandIn(QPainter &p, const QRect &r, bool tall)
{
    // Tall layout: a tick every 7 pixels over a 69-pixel travel. Short layout: every 6 pixels over
    // 58. The groove is ten steps plus 4 pixels high, e.g. 74 when tall.
    const int tickStep = tall ? 7 : 6;
    const int travel = tall ? 69 : 58;
    const int topTick = 28 + tickStep;
    p.fillRect(QRect(r.left() + 51, r.top() + 33, 3, 10 * tickStep + 4), QColor(0x1f, 0x1a, 0x17));
    // Eleven ticks, for i from 0 to 10; those at i 0, 5 and 10 are 3 pixels thick, the rest 1.
    for (int i = 0; i <= 10; ++i)
        p.fillRect(QRect(r.left() + 36, r.top() + topTick + tickStep * i, 32, i % 5 == 0 ? 3 : 1),
                   QColor(0x33, 0x1a, 0x17));
    // The knob centre is 36 plus half the travel: 70 when tall (36+34) and 65 when short (36+29).
    // The amber line is painted over the grey knob from that row.
    const int knobCentre = 36 + travel / 2;
    p.fillRect(QRect(r.left() + 35, r.top() + knobCentre - 4, 34, 10), QColor(0x9b, 0x9d, 0x9e));
    p.fillRect(QRect(r.left() + 35, r.top() + knobCentre, 34, 2), QColor(0xce, 0x9a, 0x38));
    p.setPen(QColor(0x73, 0x73, 0x73));
    p.drawRect(QRect(r.left() + 32, r.top() + 14, 38, 13));
}

} // namespace

QImage composeMockup(const PictureSet &set, int layer, bool outlines)
{
    const QImage *background = findPicture(set, set.background);
    QImage img(set.client, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    if (background)
        p.drawImage(0, 0, *background);
    drawPictures(p, set, layer, false);
    for (const ControlPlace &c : set.controls) {
        // A control with onlyLayer -1 appears in every mock-up; any other appears only in its own
        // layer.
        if (c.onlyLayer >= 0 && c.onlyLayer != layer)
            continue;
        if (c.fill.isValid())
            p.fillRect(c.rect, c.fill);
        if (c.fader) {
            // A fader in a frame shows only what the frame holds.
            p.save();
            p.setClipRect(c.rect);
            drawFaderStandIn(p, c.rect, !c.shortFader);
            p.restore();
        }
        if (!c.text.isEmpty())
            drawText(p, c.rect, Qt::AlignCenter, c.text, uiFont(12), c.textColour);
    }
    drawPictures(p, set, layer, true);
    // Outlines come last, above everything. Shrinking the rect by one pixel keeps the one-pixel
    // outline of a w-wide control within its own w pixels.
    if (outlines) {
        p.setPen(QColor(255, 0, 255, 150));
        for (const ControlPlace &c : set.controls)
            if (c.onlyLayer < 0 || c.onlyLayer == layer)
                p.drawRect(c.rect.adjusted(0, 0, -1, -1));
    }
    return img;
}

QImage composeProofSheet(const PictureSet &set, int zoom)
{
    // Everything but the background, tall pictures in a row, wide ones below.
    QList<QImage> tall;
    QList<QImage> wide;
    for (const Picture &pic : set.pictures) {
        if (pic.file == set.background)
            continue;
        // Scaling without smoothing turns each pixel into a zoom-by-zoom block. A picture more
        // than four times as wide as it is high counts as wide: 200x40 is wide, 200x50 stays tall.
        const QImage big = pic.image.scaled(pic.image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        (pic.image.width() > pic.image.height() * 4 ? wide : tall) << big;
    }
    constexpr int gap = 8;
    // The row width is a gap before each tall picture plus one after the last, e.g. two 30-pixel
    // pictures give 8+30+8+30+8 = 84.
    int width = gap;
    int tallHeight = 0;
    for (const QImage &img : tall) {
        width += img.width() + gap;
        tallHeight = std::max(tallHeight, img.height());
    }
    // The tall row is framed by gaps even when it is empty (16 pixels). Each wide picture adds its
    // height and a gap, and widens the sheet if it is wider than the row once two gaps are added.
    int height = gap + tallHeight + gap;
    for (const QImage &img : wide) {
        width = std::max(width, img.width() + 2 * gap);
        height += img.height() + gap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    int x = gap;
    for (const QImage &img : tall) {
        p.drawImage(x, gap, img);
        x += img.width() + gap;
    }
    int y = gap + tallHeight + gap;
    for (const QImage &img : wide) {
        p.drawImage(gap, y, img);
        y += img.height() + gap;
    }
    return sheet;
}

} // namespace picture_maker
