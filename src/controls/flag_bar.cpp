#include "controls/flag_bar.h"

#include "controls/bgr_colour.h"
#include "controls/design_settings.h"
#include "controls/flag_bar_looks.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"
#include "platform/services.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

namespace {
constexpr unsigned int kBackground = 0x3D3F3F;
const QString kButtonStyle = QStringLiteral("ButtonStyle");
const QString kValueInvert = QStringLiteral("ValueInvert");
} // namespace

C_FlagBar::C_FlagBar(QWidget *parent)
    : CustomControl(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColour(kBackground));
    setPalette(pal);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    fit();
    drawFlag();
}

bool C_FlagBar::setButtonStyle(int style)
{
    if (style != 0)
        return false;
    buttonStyle_ = style;
    fit();
    drawFlag();
    markChanged(kButtonStyle);
    return true;
}

void C_FlagBar::setValue(bool v)
{
    const bool on = v != valueInvert_;
    // The same look draws the same picture: no repaint for it.
    if (on != shownOn_) {
        shownOn_ = on;
        drawFlag();
    }
    markChanged(QStringLiteral("Value"));
}

void C_FlagBar::setValueInvert(bool invert)
{
    valueInvert_ = invert;
    drawFlag();
    markChanged(kValueInvert);
}

void C_FlagBar::loadDesign(const DesignSettings &settings)
{
    // Style 0 is the only one with pictures: any stored style falls back to it.
    buttonStyle_ = 0;
    valueInvert_ = settings.readBool(kValueInvert, false);
    fit();
    drawFlag();
}

void C_FlagBar::saveDesign(DesignSettings &settings) const
{
    settings.write(kButtonStyle, buttonStyle_);
    settings.write(kValueInvert, valueInvert_);
}

void C_FlagBar::mousePressEvent(QMouseEvent *event)
{
    // The press side is judged in twips, so that the middle of the picture
    // is one exact position that leaves the state alone.
    const platform::ScreenMetrics &screen = platform::screen();
    const double tx = static_cast<double>(screen.twipsPerPixelX());
    const long long widthTwips = platform::roundHalfEven(flagBarPictureSize().width() * tx);
    const long long half = widthTwips / 2;
    const double x = event->position().x() * tx;
    if (x > static_cast<double>(half))
        shownOn_ = true;
    else if (x < static_cast<double>(half))
        shownOn_ = false;
    drawFlag();
    event->accept();
    emit Click();
}

void C_FlagBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFlagBarPicture(p, visiblePicture_ % 2 == 1);
}

void C_FlagBar::drawFlag()
{
    visiblePicture_ = 2 * buttonStyle_ + (shownOn_ ? 1 : 0);
    update();
}

void C_FlagBar::fit()
{
    // The switch is always exactly its picture's size, whatever the owner
    // asks, also before it is first shown.
    setFixedSize(flagBarPictureSize());
}

} // namespace controls
