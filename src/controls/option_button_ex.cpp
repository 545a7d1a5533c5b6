/*
 * Gives C_OptionEx its state, storage, painting and clicks: index_ picks a face and value_ its lit
 * or plain version. setButtonIndex and loadDesign both run fitToPicture so the size follows the
 * face. Painting and presses check optionExHasPicture, so an index without a face paints only
 * background and passes false to click_.press.
 */
#include "controls/option_button_ex.h"

#include "controls/bgr_colour.h"
#include "controls/design_settings.h"
#include "controls/option_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

namespace {

const QString kKeyValue = QStringLiteral("Value");
const QString kKeyButtonIndex = QStringLiteral("ButtonIndex");

constexpr quint32 kBackground = 0x3D3F3F;

} // namespace

C_OptionEx::C_OptionEx(QWidget *parent)
    : CustomControl(parent)
{
    setCursor(Qt::PointingHandCursor);
    fitToPicture();
}

void C_OptionEx::setButtonIndex(quint8 index)
{
    index_ = index;
    fitToPicture();
    update();
    markChanged(QStringLiteral("ButtonIndex"));
}

void C_OptionEx::setValue(bool value)
{
    // The same value draws the same picture: no repaint for it.
    if (value != value_) {
        value_ = value;
        update();
    }
    markChanged(QStringLiteral("Value"));
}

C_OptionEx::Look C_OptionEx::currentLook() const
{
    // A picture of -1 and an empty caption mark an index without a face; lit still reports value_.
    if (!optionExHasPicture(index_))
        return Look{-1, value_, QString()};
    return Look{index_, value_, optionExPicture(index_, value_).caption};
}

void C_OptionEx::loadDesign(const DesignSettings &settings)
{
    value_ = settings.readBool(kKeyValue, false);
    const int index = settings.readInt(kKeyButtonIndex, 0);
    // A stored number outside 0..255 falls back to face 0 instead of wrapping in the cast: 300
    // gives 0, not 44.
    index_ = static_cast<quint8>(index >= 0 && index <= 255 ? index : 0);
    fitToPicture();
    update();
}

void C_OptionEx::saveDesign(DesignSettings &settings) const
{
    settings.write(kKeyValue, value_);
    settings.write(kKeyButtonIndex, static_cast<int>(index_));
}

// The face's size replaces whatever size the container gives.
void C_OptionEx::fitToPicture()
{
    if (optionExHasPicture(index_)) {
        // Only the lit face is asked, since optionExPicture sizes by family and both values share
        // a size.
        setFixedSize(optionExPicture(index_, true).size);
    } else {
        // The limits are lifted, so the widget keeps its present size, but a container may change
        // it.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void C_OptionEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), bgrColour(kBackground));
    if (optionExHasPicture(index_))
        paintOptionExPicture(painter, optionExPicture(index_, value_));
}

void C_OptionEx::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    click_.press(*event, optionExHasPicture(index_));
}

void C_OptionEx::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (click_.release(*event, *this))
        emit Click();
}

void C_OptionEx::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace controls
