#include "controls/image_button.h"

#include "controls/bgr_colour.h"
#include "controls/design_settings.h"
#include "controls/image_button_pictures.h"
#include "platform/rounding.h"
#include "platform/twips.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace controls {

namespace {

const QString kKeyButtonIndex = QStringLiteral("ButtonIndex");
const QString kKeyCaption = QStringLiteral("Caption");

constexpr quint32 kBackground = 0x3D3F3F;
constexpr quint32 kDesignCaptionColour = 0xC3C0BC;
constexpr qreal kDesignCaptionPointSize = 10.5;

struct CaptionStyle
{
    quint32 colour;
    int topTwips;
};

// Normal, hover, pressed.
constexpr CaptionStyle kCaptionStyles[3] = {{0xE3E1DF, 80}, {0xE3E1DF, 70}, {0xFFC0C0, 90}};

} // namespace

C_Button::C_Button(QWidget *parent)
    : CustomControl(parent)
    , captionText_(QStringLiteral("文字"))
    , captionPointSize_(kDesignCaptionPointSize)
    , captionColour_(bgrColour(kDesignCaptionColour))
    , captionTop_(platform::twipsToPixelsY(kCaptionStyles[0].topTwips))
{
    // Moves without a button held drive the hover look.
    setMouseTracking(true);
    fitToImage();
}

void C_Button::setState(quint8 state)
{
    if (state == state_)
        return;
    state_ = state;
    redraw();
    markChanged(QStringLiteral("State"));
}

void C_Button::setCaption(const QString &caption)
{
    captionText_ = caption;
    fitToImage();
    // The text itself must show; the look (font size, colour, top) stays.
    update();
    markChanged(QStringLiteral("Caption"));
}

void C_Button::setButtonIndex(quint8 style)
{
    style_ = style;
    fitToImage();
    redraw();
    markChanged(QStringLiteral("ButtonIndex"));
}

int C_Button::shownPicture() const
{
    if (!imageButtonHasStyle(style_) || state_ > LookPressed)
        return -1;
    return 3 * style_ + state_;
}

C_Button::Look C_Button::currentLook() const
{
    const QFontMetrics metrics(captionFont());
    return Look{shownPicture(), captionPointSize_, captionColour_,
                QRect(captionLeft_, captionTop_, captionWidth(), metrics.height())};
}

void C_Button::loadDesign(const DesignSettings &settings)
{
    const int style = settings.readInt(kKeyButtonIndex, 0);
    style_ = static_cast<quint8>(style >= 0 && style <= 255 ? style : 0);
    captionText_ = settings.readText(kKeyCaption, QStringLiteral("按钮"));
    // The size follows the stored style at once, not only at the next resize.
    fitToImage();
    update();
}

void C_Button::saveDesign(DesignSettings &settings) const
{
    settings.write(kKeyButtonIndex, static_cast<int>(style_));
    settings.write(kKeyCaption, captionText_);
}

// Sets the caption's size, colour and place for the style and State. A State
// without a look leaves the caption as it was.
void C_Button::applyLook()
{
    if (style_ == 0)
        captionPointSize_ = 12;
    else if (style_ == 1)
        captionPointSize_ = 8;
    if (state_ <= LookPressed) {
        captionColour_ = bgrColour(kCaptionStyles[state_].colour);
        captionTop_ = platform::twipsToPixelsY(kCaptionStyles[state_].topTwips);
    }
}

void C_Button::redraw()
{
    applyLook();
    update();
}

// Takes the size of the style's pictures and centres the caption for the
// width its text has now. A later change of font size does not centre again.
void C_Button::fitToImage()
{
    const QSize size = imageButtonPictureSize(style_);
    if (size.isEmpty()) {
        // No pictures: the container's size stands.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size);
    }
    centreCaption();
}

void C_Button::centreCaption()
{
    captionLeft_ = static_cast<int>(platform::roundHalfEven((width() - captionWidth()) / 2.0));
}

QFont C_Button::captionFont() const
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(captionPointSize_);
    return font;
}

int C_Button::captionWidth() const
{
    return QFontMetrics(captionFont()).horizontalAdvance(captionText_);
}

void C_Button::paintEvent(QPaintEvent *)
{
    // Every repaint is a redraw: the look follows State and style.
    applyLook();
    QPainter painter(this);
    painter.fillRect(rect(), bgrColour(kBackground));
    paintImageButtonPicture(painter, shownPicture());
    const Look look = currentLook();
    painter.setFont(captionFont());
    painter.setPen(look.captionColour);
    painter.drawText(look.captionRect, Qt::AlignCenter, captionText_);
}

void C_Button::resizeEvent(QResizeEvent *event)
{
    CustomControl::resizeEvent(event);
    fitToImage();
}

// The face takes presses, moves and releases of every mouse button while a
// picture is on show; the caption lets them through to the face.
void C_Button::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (shownPicture() < 0)
        return;
    pressed_ = true;
    state_ = LookPressed;
    redraw();
}

void C_Button::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // While a press holds the pointer, moves arrive from outside the button too.
    const bool inside = rect().contains(event->position().toPoint());
    if (shownPicture() >= 0 && (inside || pressed_)) {
        state_ = pressed_ ? LookPressed : LookHover;
        redraw();
    }
    if (inside)
        pointerInside();
}

void C_Button::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!pressed_ && shownPicture() < 0)
        return;
    // Where the pointer is does not matter: a release after a press clicks.
    pressed_ = false;
    state_ = LookHover;
    emit Click();
    redraw();
}

// Enter and leave notices reach a disabled button too (its window's, while
// an operation runs); such a button takes no hover.
void C_Button::enterEvent(QEnterEvent *event)
{
    CustomControl::enterEvent(event);
    if (isEnabled())
        pointerInside();
}

void C_Button::leaveEvent(QEvent *event)
{
    CustomControl::leaveEvent(event);
    if (isEnabled())
        pointerLeft();
}

void C_Button::changeEvent(QEvent *event)
{
    // A disabled button hears no leave: it leaves its hover and press now, and
    // the next move over it once it is enabled brings the hover back.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = false;
        const bool wasHovering = hover_.pointerLeft();
        // A look the owner wrote (State 3) stays.
        if (state_ == LookHover || state_ == LookPressed) {
            state_ = LookNormal;
            redraw();
        }
        if (wasHovering)
            emit MouseLeave();
    }
    CustomControl::changeEvent(event);
}

void C_Button::pointerLeft()
{
    if (!hover_.pointerLeft())
        return;
    state_ = LookNormal;
    redraw();
    emit MouseLeave();
}

void C_Button::pointerInside()
{
    if (!hover_.pointerInside())
        return;
    state_ = LookHover;
    redraw();
    emit MouseEnter();
}

} // namespace controls
