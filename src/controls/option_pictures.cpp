/*
 * Draws C_Option's dot and the 19 faces of C_OptionEx. optionExPicture turns an index and value
 * into size, caption and colours: size by family, caption by index. paintOptionExPicture then
 * draws rim and fill, then the caption, with a leading flat, natural or sharp character replaced
 * by its outline from music_signs. An empty picture paints nothing.
 */
#include "controls/option_pictures.h"

#include "controls/bgr_colour.h"
#include "controls/music_signs.h"

#include <QPainter>

#include <cmath>

namespace controls {

namespace {

const QColor kRing = bgrColour(0xD66F2A);
const QColor kSelectedDisc = bgrColour(0x00E0FF);
const QColor kUnselectedDisc = bgrColour(0x404040);
const QColor kRim = bgrColour(0x202020);

// Colour pairs of the faces: text on fill.
const QColor kRed = bgrColour(0x1010D0);
const QColor kYellow = bgrColour(0x00D8FF);
const QColor kGrey = bgrColour(0x808080);
const QColor kWhite = bgrColour(0xFFFFFF);
const QColor kBrown = bgrColour(0x104A7A);
const QColor kBlack = bgrColour(0x000000);

enum class Family { KeyShift, Input, Panel };

Family familyOf(int index)
{
    // Indices 0 to 10 are key shifts, 14 to 16 panel faces, and 11 to 13, 17 and 18 inputs.
    if (index <= 10)
        return Family::KeyShift;
    if (index >= 14 && index <= 16)
        return Family::Panel;
    return Family::Input;
}

QString captionOf(int index, bool value)
{
    static const QString kFlat = QStringLiteral("\u266D");
    static const QString kSharp = QStringLiteral("\u266F");
    // Key shifts count away from the natural: index 0 gives flat 1, index 4 flat 5, index 5 the
    // natural, index 6 sharp 1 and index 10 sharp 5.
    if (index < 5)
        return kFlat + QString::number(index + 1);
    if (index == 5)
        return QStringLiteral("\u266E");
    if (index <= 10)
        return kSharp + QString::number(index - 5);
    switch (index) {
    case 11:
        return QStringLiteral("AUTO");
    case 12:
        return QStringLiteral("AUX");
    case 13:
        return QStringLiteral("BGM");
    case 14:
        return QStringLiteral("Mute");
    case 15:
        return QStringLiteral("Lock");
    case 16:
        return QStringLiteral("Reset");
    case 17:
        return QStringLiteral("OPT");
    default:
        // Only index 18 reaches here from optionExPicture, and only its caption depends on value.
        return value ? QStringLiteral("Auto") : QStringLiteral("Manual");
    }
}

// The signs stand taller than the digits, as in printed music: about two
// thirds of the face.
constexpr qreal kSignShareOfHeight = 14.0 / 22.0;
constexpr qreal kSignGap = 1.5;

// A key-shift caption: the sign drawn as an outline, then its digit, the two
// centred together on the face.
void paintSignedCaption(QPainter &painter, const QRectF &box, const QPainterPath &sign, const QString &digits)
{
    const QFontMetricsF metrics(painter.font());
    const qreal signWidth = sign.boundingRect().width();
    const qreal gap = digits.isEmpty() ? 0.0 : kSignGap;
    // Sign, gap and digits are measured together so their joint width is centred; with no digits
    // the gap is dropped.
    const qreal total = signWidth + gap + metrics.horizontalAdvance(digits);
    // Whole pixels keep the stems crisp.
    const qreal left = std::round(box.center().x() - total / 2.0);
    const qreal top = std::round(box.center().y() - sign.boundingRect().height() / 2.0);
    painter.fillPath(sign.translated(left, top), painter.pen().color());
    const qreal textLeft = left + signWidth + gap;
    painter.drawText(QRectF(textLeft, box.top(), box.right() - textLeft, box.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, digits);
}

} // namespace

QSize optionDotSize()
{
    return QSize(16, 17);
}

void paintOptionDot(QPainter &painter, bool selected)
{
    // A 15-pixel circle within the 16 x 17 cell; the disc, inset 3 on each side, is 9 pixels
    // across.
    const QRectF ring = QRectF(0.5, 1.0, 15.0, 15.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRing);
    painter.drawEllipse(ring);
    painter.setBrush(selected ? kSelectedDisc : kUnselectedDisc);
    painter.drawEllipse(ring.adjusted(3, 3, -3, -3));
    painter.restore();
}

bool optionExHasPicture(int index)
{
    return index >= 0 && index < kOptionExPictureCount;
}

OptionExPicture optionExPicture(int index, bool value)
{
    if (!optionExHasPicture(index))
        return {};
    OptionExPicture picture;
    picture.caption = captionOf(index, value);
    switch (familyOf(index)) {
    case Family::KeyShift:
        picture.size = QSize(36, 22);
        break;
    case Family::Input:
        picture.size = QSize(44, 22);
        break;
    case Family::Panel:
        picture.size = QSize(42, 24);
        break;
    }
    const bool panel = familyOf(index) == Family::Panel;
    // The save-mode pair shows its two captions alike, red on yellow.
    const bool lit = value || index == 18;
    // Panel faces take their own text colour in both states; the other families share theirs.
    if (lit) {
        picture.text = panel ? kBrown : kRed;
        picture.fill = kYellow;
    } else {
        picture.text = panel ? kWhite : kGrey;
        picture.fill = panel ? kBlack : kWhite;
    }
    return picture;
}

void paintOptionExPicture(QPainter &painter, const OptionExPicture &picture)
{
    if (picture.size.isEmpty())
        return;
    // Inset half a pixel so the 1-pixel rim falls on whole pixels inside the picture.
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(picture.size)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRim, 1.0));
    painter.setBrush(picture.fill);
    painter.drawRoundedRect(box, 4.0, 4.0);

    const std::optional<MusicSign> sign =
        picture.caption.isEmpty() ? std::nullopt : musicSignOf(picture.caption.front());
    QPainterPath signPath;
    QString text = picture.caption;
    if (sign) {
        // On a 22-pixel key-shift face the sign is 14 pixels tall.
        signPath = musicSignPath(*sign, picture.size.height() * kSignShareOfHeight);
        text = picture.caption.mid(1);
    }
    const qreal signRoom = sign ? signPath.boundingRect().width() + kSignGap : 0.0;

    // The caption is part of the picture: shrink it until it fits the face.
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(9.0);
    // Room is the face width less 6 pixels of margin and the sign's width plus its gap.
    const qreal room = picture.size.width() - 6 - signRoom;
    // Half-point steps from 9 points, stopping at 5 even if the text still overflows: 9, 8.5, 8
    // and so on.
    while (font.pointSizeF() > 5.0 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    painter.setFont(font);
    painter.setPen(picture.text);
    if (sign)
        paintSignedCaption(painter, box, signPath, text);
    else
        painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace controls
