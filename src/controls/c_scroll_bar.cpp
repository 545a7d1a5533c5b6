#include "controls/c_scroll_bar.h"

#include "controls/bgr_colour.h"
#include "controls/design_settings.h"
#include "controls/fader_drawing.h"
#include "controls/fader_geometry.h"
#include "controls/packed_decimal.h"
#include "controls/value_tip.h"
#include "platform/rounding.h"
#include "platform/twips.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace controls {

namespace {

const QString kKeyMaxValue = QStringLiteral("MaxValue");
const QString kKeyTitle = QStringLiteral("Title");
const QString kKeyValueTip = QStringLiteral("ValueTip");
const QString kKeyText1 = QStringLiteral("Text1");
const QString kKeyText2 = QStringLiteral("Text2");
const QString kKeyText3 = QStringLiteral("Text3");
const QString kKeyEnabled = QStringLiteral("Enabled");
const QString kKeyShowSize = QStringLiteral("ShowSize");
const QString kKeyTitleVisible = QStringLiteral("TitleVisible");
const QString kKeyValueGlobal = QStringLiteral("ValueGlobal");
const QString kKeyValueTipType = QStringLiteral("ValueTipType");

const QString kNone = QStringLiteral("None");

// Tip type whose Value travels in packed decimal.
constexpr int kPackedTipType = 22;
// Wide enough for the tip frame, until the window places the fader.
constexpr int kNewWidth = 71;

QLabel *makeLabel(QWidget *parent, const char *name, qreal points, unsigned colour,
                  const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, bgrColour(colour));
    label->setPalette(pal);
    label->setTextFormat(Qt::PlainText);
    // The labels are look only: the pointer belongs to the fader beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel *makeScaleText(QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(parent, name, 7.5, 0xC0C0C0, QStringLiteral("508ms"));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setGeometry(0, fader::kScaleTextTop, fader::kScaleTextWidth, fader::kScaleTextHeight);
    return label;
}

int middleOf(int maxValue)
{
    return static_cast<int>(platform::roundHalfEven(maxValue / 2.0));
}

} // namespace

C_ScrollBar::C_ScrollBar(QWidget *parent)
    : CustomControl(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColour(0x3F3F3D));
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);

    title_ = makeLabel(this, "Label1", 6.75, 0x80FFFF, QStringLiteral("BASS"));
    tip_ = makeLabel(this, "Label2", 7.5, 0xE0E0E0, QStringLiteral("+1dB"));
    tip_->setAlignment(Qt::AlignCenter);
    scaleText1_ = makeScaleText(this, "Label3");
    scaleText2_ = makeScaleText(this, "Label4");
    scaleText3_ = makeScaleText(this, "Label5");
    centreTitle();
    placeTip();

    takeMaxValue(10);
    updateTip();
    resize(kNewWidth, platform::twipsToPixelsY(fader::kHeightShortTwips));
    layoutForSize();
    redraw();
}

// ---- stored design settings ----

void C_ScrollBar::loadDesign(const DesignSettings &s)
{
    takeMaxValue(s.readInt(kKeyMaxValue, 10));
    title_->setText(s.readText(kKeyTitle, kNone));
    centreTitle();
    tip_->setText(s.readText(kKeyValueTip, kNone));
    placeTip();
    scaleText1_->setText(s.readText(kKeyText1, kNone));
    scaleText2_->setText(s.readText(kKeyText2, kNone));
    scaleText3_->setText(s.readText(kKeyText3, kNone));
    enabled_ = s.readBool(kKeyEnabled, true);
    showSize_ = s.readBool(kKeyShowSize, false);
    title_->setVisible(s.readBool(kKeyTitleVisible, true));
    valueGlobal_ = s.readBool(kKeyValueGlobal, false);
    tipType_ = s.readInt(kKeyValueTipType, 0);
    // Last, so that a stored tip text survives only where the type keeps it.
    updateTip();
    // The window resizes a loaded instance; its layout follows ShowSize.
    layoutForSize();
    redraw();
}

void C_ScrollBar::saveDesign(DesignSettings &s) const
{
    s.write(kKeyMaxValue, maxValue_);
    s.write(kKeyTitle, title());
    s.write(kKeyValueTip, valueTip());
    s.write(kKeyText1, text1());
    s.write(kKeyText2, text2());
    s.write(kKeyText3, text3());
    s.write(kKeyEnabled, enabled_);
    s.write(kKeyShowSize, showSize_);
    s.write(kKeyTitleVisible, titleVisible());
    s.write(kKeyValueGlobal, valueGlobal_);
    s.write(kKeyValueTipType, tipType_);
}

// ---- properties ----

void C_ScrollBar::setControlEnabled(bool on)
{
    enabled_ = on;
    redraw();
    markChanged(QStringLiteral("Enabled"));
}

int C_ScrollBar::value() const
{
    return tipType_ == kPackedTipType ? packDecimal(value_) : value_;
}

void C_ScrollBar::setValue(int v)
{
    if (tipType_ == kPackedTipType)
        v = unpackDecimal(v);
    const int before = value_;
    value_ = std::clamp(v, 0, maxValue_);
    updateTip();
    // The same value draws the same picture: no repaint for it.
    if (value_ != before)
        redraw();
    markChanged(QStringLiteral("Value"));
}

QString C_ScrollBar::valueTip() const
{
    return tip_->text();
}

void C_ScrollBar::setValueTip(const QString &text)
{
    tip_->setText(text);
    placeTip();
    redraw();
    markChanged(QStringLiteral("ValueTip"));
}

void C_ScrollBar::setMaxValue(int v)
{
    takeMaxValue(v);
    updateTip();
    redraw();
    markChanged(QStringLiteral("MaxValue"));
}

void C_ScrollBar::setMaxValuePreview(int v)
{
    maxValue_ = std::max(v, 1);
    value_ = std::min(value_, maxValue_);
    updateTip();
    redraw();
    markChanged(QStringLiteral("MaxValuePreview"));
}

QString C_ScrollBar::title() const
{
    return title_->text();
}

void C_ScrollBar::setTitle(const QString &text)
{
    title_->setText(text);
    centreTitle();
    redraw();
    markChanged(QStringLiteral("Title"));
}

bool C_ScrollBar::titleVisible() const
{
    return !title_->isHidden();
}

void C_ScrollBar::setTitleVisible(bool on)
{
    title_->setVisible(on);
    redraw();
    markChanged(QStringLiteral("TitleVisible"));
}

void C_ScrollBar::setShowSize(bool on)
{
    showSize_ = on;
    redraw();
    markChanged(QStringLiteral("ShowSize"));
}

QString C_ScrollBar::text1() const
{
    return scaleText1_->text();
}

void C_ScrollBar::setText1(const QString &text)
{
    scaleText1_->setText(text);
    redraw();
    markChanged(QStringLiteral("Text1"));
}

QString C_ScrollBar::text2() const
{
    return scaleText2_->text();
}

void C_ScrollBar::setText2(const QString &text)
{
    scaleText2_->setText(text);
    redraw();
    markChanged(QStringLiteral("Text2"));
}

QString C_ScrollBar::text3() const
{
    return scaleText3_->text();
}

void C_ScrollBar::setText3(const QString &text)
{
    scaleText3_->setText(text);
    redraw();
    markChanged(QStringLiteral("Text3"));
}

void C_ScrollBar::setValueGlobal(bool on)
{
    valueGlobal_ = on;
    markChanged(QStringLiteral("ValueGlobal"));
}

void C_ScrollBar::setValueTipType(int type)
{
    tipType_ = type;
    updateTip();
    redraw();
    markChanged(QStringLiteral("ValueTipType"));
}

// ---- pointer and keys ----

// Enter and leave notices reach a disabled widget too (its window's, while
// an operation runs); such a fader takes no hover.
void C_ScrollBar::enterEvent(QEnterEvent *event)
{
    if (isEnabled())
        pointerAt(event->position(), event->buttons());
}

void C_ScrollBar::leaveEvent(QEvent *)
{
    // However fast the pointer leaves, the hover ends with it; otherwise the
    // arrow keys would stay live on a knob no longer under the pointer.
    if (hovered_ && isEnabled())
        endHover();
}

void C_ScrollBar::changeEvent(QEvent *event)
{
    // Disabled, the fader gets no release and no leave: the drag and the
    // hover end now, so that nothing looks hovered once it is enabled again.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        dragging_ = false;
        if (hovered_)
            endHover();
        giveFocusBackWhenIdle();
    }
    CustomControl::changeEvent(event);
}

void C_ScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    pointerAt(event->position(), event->buttons());
}

void C_ScrollBar::pointerAt(const QPointF &pos, Qt::MouseButtons buttons)
{
    // A move with no button held means the release went elsewhere.
    if (buttons == Qt::NoButton)
        dragging_ = false;
    if (!enabled_)
        return;

    const bool onKnob = fader::inKnobZone(pos, knobY_);
    if (onKnob && !hovered_)
        startHover();
    else if (!onKnob && hovered_)
        endHover();

    if (!fader::inDragColumn(pos, height()))
        dragging_ = false;
    if (!dragging_) {
        giveFocusBackWhenIdle();
        return;
    }

    value_ = fader::valueAtY(pixelsPerValue_, maxValue_, pos.y());
    updateTip();
    redraw();
    if (value_ != lastScrollValue_) {
        emit Scroll();
        // The handler may have written Value itself (a volume held to a limit).
        lastScrollValue_ = value_;
    }
}

void C_ScrollBar::startHover()
{
    setCursor(Qt::PointingHandCursor);
    hovered_ = true;
    emit MouseIn();
    redraw();
    // The arrow keys work on the knob under the pointer, so it takes the
    // keys for as long as the hover (or a drag) lasts; the widget that had
    // them gets them back afterwards. A knob caught up with during a drag
    // already has them, from the hover that began the drag.
    QWidget *holder = window()->focusWidget();
    if (holder != this)
        focusBeforeHover_ = holder;
    setFocus(Qt::MouseFocusReason);
}

void C_ScrollBar::endHover()
{
    hovered_ = false;
    setCursor(Qt::ArrowCursor);
    redraw();
    giveFocusBackWhenIdle();
}

// Once neither a hover nor a drag needs the keys, and only while the fader
// still holds the keys it took: a focus that moved on meanwhile stays where
// it went.
void C_ScrollBar::giveFocusBackWhenIdle()
{
    if (hovered_ || dragging_)
        return;
    const QPointer<QWidget> before = focusBeforeHover_;
    focusBeforeHover_ = nullptr;
    if (before && before->isEnabled() && before->isVisible() && window()->focusWidget() == this)
        before->setFocus(Qt::OtherFocusReason);
}

void C_ScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (enabled_ && hovered_) {
        dragging_ = true;
        lastScrollValue_ = value_;
    }
    event->accept();
}

void C_ScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    dragging_ = false;
    event->accept();
    giveFocusBackWhenIdle();
}

void C_ScrollBar::focusOutEvent(QFocusEvent *event)
{
    dragging_ = false;
    if (hovered_)
        endHover();
    giveFocusBackWhenIdle();
    CustomControl::focusOutEvent(event);
}

void C_ScrollBar::keyPressEvent(QKeyEvent *event)
{
    // Keys reach a disabled or unhovered fader only to be cancelled.
    if (!enabled_ || !hovered_) {
        event->accept();
        return;
    }
    int step = 0;
    if (event->key() == Qt::Key_Down && value_ > 0)
        step = -1;
    else if (event->key() == Qt::Key_Up && value_ < maxValue_)
        step = 1;
    if (step == 0) {
        event->ignore();
        return;
    }
    event->accept();
    value_ += step;
    updateTip();
    emit Scroll();
    redraw();
    moveCursorToKnob();
}

void C_ScrollBar::moveCursorToKnob()
{
    const QPoint now = QCursor::pos();
    QCursor::setPos(now.x(), mapToGlobal(QPoint(0, 0)).y() + knobY_);
}

// ---- drawing and layout ----

void C_ScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    fader::drawFader(painter, showSize_, knobY_, hovered_);
}

void C_ScrollBar::resizeEvent(QResizeEvent *event)
{
    CustomControl::resizeEvent(event);
    layoutForSize();
}

void C_ScrollBar::layoutForSize()
{
    using namespace fader;
    scaleText3_->move(0, platform::twipsToPixelsY(showSize_ ? kText3TopTallTwips : kText3TopShortTwips));
    scaleText2_->move(0, platform::twipsToPixelsY(showSize_ ? kText2TopTallTwips : kText2TopShortTwips));
    const int h = platform::twipsToPixelsY(showSize_ ? kHeightTallTwips : kHeightShortTwips);
    if (height() != h)
        resize(width(), h);
}

void C_ScrollBar::redraw()
{
    pixelsPerValue_ = fader::pixelsPerValue(showSize_, maxValue_);
    knobY_ = fader::knobCentreY(pixelsPerValue_, maxValue_, value_);
    update();
}

void C_ScrollBar::takeMaxValue(int v)
{
    // The scale divides by MaxValue: a top of 0 or below is taken as 1.
    maxValue_ = std::max(v, 1);
    value_ = middleOf(maxValue_);
}

void C_ScrollBar::updateTip()
{
    tip_->setText(valueTipText(tipType_, value_, tip_->text()));
    placeTip();
}

// The tip sizes itself to its text and stays centred in its frame.
void C_ScrollBar::placeTip()
{
    tip_->adjustSize();
    tip_->move(fader::kTitleCentreX - tip_->width() / 2, fader::kTipTop);
}

void C_ScrollBar::centreTitle()
{
    title_->adjustSize();
    title_->move(fader::kTitleCentreX - title_->width() / 2, fader::kTitleTop);
}

} // namespace controls
