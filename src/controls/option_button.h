#pragma once

#include "controls/click_gesture.h"
#include "controls/custom_control.h"

#include <QColor>

namespace controls {

// A round option dot with a caption, used as a page tab. A click anywhere on
// it raises Click; the control never selects itself: its owner writes Value.
class C_Option : public CustomControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Value READ value WRITE setValue)
public:
    // What the control shows just now.
    struct Look
    {
        int dot;  // 0 the selected dot, 1 the unselected one
        QColor captionColour;
    };

    explicit C_Option(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

    bool value() const { return value_; }
    void setValue(bool value);

    Look currentLook() const;
    // Where the caption sits; it keeps this size and is cut off by a narrower control.
    QRect captionRect() const;

    void loadDesign(const DesignSettings &settings) override;
    void saveDesign(DesignSettings &settings) const override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString caption_;
    bool value_ = false;
    ClickGesture click_;
};

} // namespace controls
