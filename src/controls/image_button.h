#pragma once

#include "controls/custom_control.h"
#include "controls/hover_tracker.h"

#include <QColor>
#include <QRect>

namespace controls {

// A push button drawn with pictures: a face in one of two styles with a
// normal, a hover and a pressed look, and a caption over it. Any mouse button
// pressed on the face and released raises Click, wherever the pointer is at
// the release. The pointer coming in and going out raises MouseEnter and
// MouseLeave and switches between the hover and the normal look.
class C_Button : public CustomControl
{
    Q_OBJECT
    Q_PROPERTY(quint8 State READ state WRITE setState)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(quint8 ButtonIndex READ buttonIndex WRITE setButtonIndex)
public:
    // What the button shows just now.
    struct Look
    {
        int picture;  // 3 x style + look; -1 when no picture is on show
        qreal captionPointSize;
        QColor captionColour;
        QRect captionRect;
    };

    explicit C_Button(QWidget *parent = nullptr);

    // 0 normal, 1 hover, 2 pressed; any other value shows no picture.
    quint8 state() const { return state_; }
    // A write of the current value does nothing at all.
    void setState(quint8 state);

    QString caption() const { return captionText_; }
    // Centres the new caption; the look stays as it is until the next redraw.
    void setCaption(const QString &caption);

    // The style: 0 pill, 1 small rounded rectangle. Another style has no
    // pictures: the button keeps the size it has and a plain face.
    quint8 buttonIndex() const { return style_; }
    void setButtonIndex(quint8 style);

    Look currentLook() const;

    void loadDesign(const DesignSettings &settings) override;
    void saveDesign(DesignSettings &settings) const override;

signals:
    void MouseEnter();
    void MouseLeave();
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int shownPicture() const;
    void applyLook();
    void redraw();
    void fitToImage();
    void centreCaption();
    QFont captionFont() const;
    int captionWidth() const;
    void pointerInside();
    void pointerLeft();

    quint8 style_ = 0;
    quint8 state_ = 0;
    bool pressed_ = false;
    HoverTracker hover_;

    // The caption keeps its own size, colour and place; a redraw sets them,
    // a fit only moves it.
    QString captionText_;
    qreal captionPointSize_;
    QColor captionColour_;
    int captionLeft_ = 0;
    int captionTop_;
};

} // namespace controls
