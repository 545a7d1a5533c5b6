#pragma once

#include "controls/custom_control.h"

#include <QPointer>

class QLabel;

namespace controls {

// The vertical fader of both consoles: eleven scale ticks with a groove and a
// knob, a title, a value tip in a sunken frame and three scale texts. The user
// drags the knob, or moves it with Up and Down while the pointer rests on it;
// each value the user makes raises Scroll. Property writes never raise it.
//
// Enabled is the control's own flag, not QWidget's: while it is false the
// fader ignores the mouse and cancels every key, yet looks the same.
//
// Keys: the hovered knob takes the keyboard focus, so that the arrow keys
// reach it, and gives it back to the widget that had it when the hover (and
// a drag begun in it) ends.
// A key the fader cancels is accepted and goes no further, so a window that
// previews keys (the consoles' "c" and "w") must see them first, with an
// event filter on the application or on the fader; the fader installs no
// filter and never grabs the keyboard or the mouse.
//
// A disabled widget (its window's state while an operation runs) takes no
// hover, and being disabled ends the hover and the drag.
class C_ScrollBar : public CustomControl
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ controlEnabled WRITE setControlEnabled)
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(QString ValueTip READ valueTip WRITE setValueTip)
    Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)
    // Written only; Qt needs a reader, and MaxValue is what it sets.
    Q_PROPERTY(int MaxValuePreview READ maxValue WRITE setMaxValuePreview STORED false)
    Q_PROPERTY(QString Title READ title WRITE setTitle)
    Q_PROPERTY(bool TitleVisible READ titleVisible WRITE setTitleVisible)
    Q_PROPERTY(bool ShowSize READ showSize WRITE setShowSize)
    Q_PROPERTY(QString Text1 READ text1 WRITE setText1)
    Q_PROPERTY(QString Text2 READ text2 WRITE setText2)
    Q_PROPERTY(QString Text3 READ text3 WRITE setText3)
    Q_PROPERTY(bool ValueGlobal READ valueGlobal WRITE setValueGlobal)
    Q_PROPERTY(int ValueTipType READ valueTipType WRITE setValueTipType)

public:
    // A new fader: MaxValue 10, Value 5, enabled, short layout.
    explicit C_ScrollBar(QWidget *parent = nullptr);

    void loadDesign(const DesignSettings &settings) override;
    void saveDesign(DesignSettings &settings) const override;

    bool controlEnabled() const { return enabled_; }
    void setControlEnabled(bool on);

    // For tip type 22 the value travels in packed decimal (0x35 for 35).
    int value() const;
    void setValue(int v);

    QString valueTip() const;
    void setValueTip(const QString &text);

    int maxValue() const { return maxValue_; }
    // Puts Value at the middle of the new range.
    void setMaxValue(int v);
    // Keeps Value unless it lies above the new top.
    void setMaxValuePreview(int v);

    QString title() const;
    void setTitle(const QString &text);
    bool titleVisible() const;
    void setTitleVisible(bool on);

    // Tall layout when true; the height follows at the next resize.
    bool showSize() const { return showSize_; }
    void setShowSize(bool on);

    QString text1() const;
    void setText1(const QString &text);
    QString text2() const;
    void setText2(const QString &text);
    QString text3() const;
    void setText3(const QString &text);

    bool valueGlobal() const { return valueGlobal_; }
    void setValueGlobal(bool on);

    int valueTipType() const { return tipType_; }
    void setValueTipType(int type);

    // The last drawing's knob centre and scale, and the pointer state.
    int knobY() const { return knobY_; }
    float pixelsPerValue() const { return pixelsPerValue_; }
    bool knobHovered() const { return hovered_; }
    bool knobDragging() const { return dragging_; }

signals:
    // The user changed Value: a drag step to a new value, or an arrow key.
    void Scroll();
    // The pointer entered the knob zone.
    void MouseIn();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void pointerAt(const QPointF &pos, Qt::MouseButtons buttons);
    void startHover();
    void endHover();
    void giveFocusBackWhenIdle();
    void moveCursorToKnob();
    void takeMaxValue(int v);
    void updateTip();
    void placeTip();
    void centreTitle();
    void layoutForSize();
    void redraw();

    QLabel *title_;
    QLabel *tip_;
    QLabel *scaleText1_;
    QLabel *scaleText2_;
    QLabel *scaleText3_;

    int value_ = 0;
    int maxValue_ = 1;
    bool enabled_ = true;
    bool showSize_ = false;
    bool valueGlobal_ = false;
    int tipType_ = 0;
    float pixelsPerValue_ = 0.0f;
    int knobY_ = 0;
    bool hovered_ = false;
    bool dragging_ = false;
    int lastScrollValue_ = 0;
    // Who had the keys when the hover took them.
    QPointer<QWidget> focusBeforeHover_;
};

} // namespace controls
