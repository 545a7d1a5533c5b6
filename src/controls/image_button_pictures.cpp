/*
 * Paints a button face for a picture number, where picture = 3 x style + look (normal, hover,
 * pressed) indexes a table of fill and rim colours. Only styles 0 and 1 have a size; other styles
 * give an empty QSize.
 */
#include "controls/image_button_pictures.h"

#include "controls/bgr_colour.h"

#include <QPainter>
#include <QPainterPath>

namespace controls {

namespace {

struct Face
{
    quint32 fill;
    quint32 rim;
};

// Rows: style 0 normal, hover, pressed; style 1 normal, hover, pressed.
constexpr Face kFaces[3 * kImageButtonStyles] = {
    {0x3A3A3A, 0x1C1C1C}, {0x3A3A3A, 0x008CFF}, {0x707070, 0x008CFF},
    {0x3A3A3A, 0x1C1C1C}, {0x3A3A3A, 0x2A78C8}, {0x707070, 0x2A78C8},
};

} // namespace

bool imageButtonHasStyle(int style)
{
    return style >= 0 && style < kImageButtonStyles;
}

QSize imageButtonPictureSize(int style)
{
    switch (style) {
    case 0:
        return QSize(63, 26);
    case 1:
        return QSize(43, 23);
    default:
        return QSize();
    }
}

void paintImageButtonPicture(QPainter &painter, int picture)
{
    // Out-of-range numbers, including -1, paint nothing.
    if (picture < 0 || picture >= 3 * kImageButtonStyles)
        return;
    // For example, picture 4 is style 1 in its hover look, drawn in a 43 x 23 box.
    const int style = picture / 3;
    const QSize size = imageButtonPictureSize(style);
    // The box is shrunk half a pixel on each side so the 1-pixel rim stays inside the picture; for
    // style 0 this gives a radius of (26 - 1) / 2 = 12.5.
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    // The pill has fully rounded ends; the small style only rounded corners.
    const qreal radius = style == 0 ? box.height() / 2 : 4.0;
    QPainterPath outline;
    outline.addRoundedRect(box, radius, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(bgrColour(kFaces[picture].rim), 1.0));
    painter.setBrush(bgrColour(kFaces[picture].fill));
    painter.drawPath(outline);
    painter.restore();
}

} // namespace controls
