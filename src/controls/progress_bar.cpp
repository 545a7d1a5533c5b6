#include "controls/progress_bar.h"

#include "controls/bgr_colour.h"
#include "controls/progress_bar_drawing.h"

#include <QPainter>

namespace controls {

namespace {
constexpr unsigned int kSurfaceBackground = 0xE0E0E0;
}

C_ProgressBar::C_ProgressBar(QWidget *parent)
    : CustomControl(parent)
{
    // The surface covers every pixel, so Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool C_ProgressBar::setValue(int percent)
{
    if (percent < 0)
        return false;
    const int value = percent > 100 ? 100 : percent;
    if (value != value_ || !drawn_) {
        value_ = value;
        drawBar();
        update();
    }
    markChanged(QStringLiteral("Value"));
    return true;
}

void C_ProgressBar::fitSurface()
{
    if (surface_.size() == size())
        return;
    drawn_ = false;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(bgrColour(kSurfaceBackground));
    if (!surface_.isNull()) {
        QPainter p(&resized);
        p.drawImage(0, 0, surface_);
    }
    surface_ = resized;
}

void C_ProgressBar::drawBar()
{
    fitSurface();
    painter_.draw(surface_, value_);
    drawn_ = true;
}

void C_ProgressBar::resizeEvent(QResizeEvent *event)
{
    CustomControl::resizeEvent(event);
    fitSurface();
}

void C_ProgressBar::paintEvent(QPaintEvent *)
{
    // Drawing is idempotent: the columns it leaves alone keep what the last
    // drawing left, so a surface already showing the value is only copied.
    fitSurface();
    if (!drawn_)
        drawBar();
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

} // namespace controls
