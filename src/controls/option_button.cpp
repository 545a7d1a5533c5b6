/*
 * Gives C_Option its state, storage, painting and clicks. caption_ and value_ are stored under the
 * Caption and Value keys and painted as background, dot and caption. The setters repaint and call
 * markChanged. Each press and release goes to click_, and Click is emitted only when click_
 * accepts the release.
 */
#include "controls/option_button.h"

#include "controls/bgr_colour.h"
#include "controls/design_settings.h"
#include "controls/option_pictures.h"
#include "platform/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

namespace {

// setCaption and setValue pass these same words as literals to markChanged, so a rename must
// change both places.
const QString kKeyCaption = QStringLiteral("Caption");
const QString kKeyValue = QStringLiteral("Value");

constexpr quint32 kBackground = 0x7F7F7F;
constexpr quint32 kSelectedCaption = 0x00FFFF;
constexpr quint32 kUnselectedCaption = 0x3E4040;

// Layout in twips.
constexpr int kMinWidth = 500;
constexpr int kHeight = 260;
constexpr int kCaptionGap = 40;
constexpr int kCaptionWidth = 1455;
constexpr int kCaptionHeight = 255;

} // namespace

C_Option::C_Option(QWidget *parent)
    : CustomControl(parent)
    , caption_(QStringLiteral("Label1"))
{
    // A narrower width is raised to the least; the height is the control's own.
    setMinimumWidth(platform::twipsToPixelsX(kMinWidth));
    setFixedHeight(platform::twipsToPixelsY(kHeight));
    setCursor(Qt::PointingHandCursor);
}

void C_Option::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
    markChanged(QStringLiteral("Caption"));
}

void C_Option::setValue(bool value)
{
    // The same value draws the same picture: no repaint for it.
    if (value != value_) {
        value_ = value;
        update();
    }
    // markChanged runs even when the value is unchanged, so every write of Value reports a change.
    markChanged(QStringLiteral("Value"));
}

C_Option::Look C_Option::currentLook() const
{
    return Look{value_ ? 0 : 1, bgrColour(value_ ? kSelectedCaption : kUnselectedCaption)};
}

QRect C_Option::captionRect() const
{
    // The dot's pixel width goes to twips, gains kCaptionGap, then returns to pixels, so the gap
    // uses the same twip conversion as the rest of the layout.
    const int left = platform::twipsToPixelsX(platform::pixelsToTwipsX(optionDotSize().width()) + kCaptionGap);
    return QRect(left, 0, platform::twipsToPixelsX(kCaptionWidth), platform::twipsToPixelsY(kCaptionHeight));
}

void C_Option::loadDesign(const DesignSettings &settings)
{
    // Missing keys fall back to the constructor's defaults; unlike the setters, this does not call
    // markChanged.
    caption_ = settings.readText(kKeyCaption, QStringLiteral("Label1"));
    value_ = settings.readBool(kKeyValue, false);
    update();
}

void C_Option::saveDesign(DesignSettings &settings) const
{
    settings.write(kKeyCaption, caption_);
    settings.write(kKeyValue, value_);
}

void C_Option::paintEvent(QPaintEvent *)
{
    const Look look = currentLook();
    QPainter painter(this);
    painter.fillRect(rect(), bgrColour(kBackground));
    // The dot comes from currentLook, so what is painted matches the reported Look.
    paintOptionDot(painter, look.dot == 0);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.5);
    painter.setFont(font);
    painter.setPen(look.captionColour);
    painter.drawText(captionRect(), Qt::AlignLeft | Qt::AlignTop, caption_);
}

// The dots, the caption and the bare background all take the click.
void C_Option::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Passes true where C_OptionEx passes whether its index has a face.
    click_.press(*event, true);
}

void C_Option::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Click is raised only when click_ accepts the release; Value is left alone.
    if (click_.release(*event, *this))
        emit Click();
}

void C_Option::mouseMoveEvent(QMouseEvent *event)
{
    // Accepting keeps moves from reaching the parent widget.
    event->accept();
}

} // namespace controls
