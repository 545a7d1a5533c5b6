#pragma once

#include "controls/click_gesture.h"
#include "controls/custom_control.h"

namespace controls {

// A picture button of one of 19 captioned faces, chosen by ButtonIndex, with a
// lit face when Value is true. A click on the face raises Click; the control
// never changes its own Value: its owner decides and writes it.
class C_OptionEx : public CustomControl
{
    Q_OBJECT
    Q_PROPERTY(quint8 ButtonIndex READ buttonIndex WRITE setButtonIndex)
    Q_PROPERTY(bool Value READ value WRITE setValue)
public:
    // What the control shows just now.
    struct Look
    {
        int picture;  // the face's index; -1 when there is no face
        bool lit;     // the face for a true Value
        QString caption;
    };

    explicit C_OptionEx(QWidget *parent = nullptr);

    // 0 to 18; the control takes the size of its face, whatever size its
    // container asks for. An index without a face keeps the size it has and a
    // plain look, and takes no clicks.
    quint8 buttonIndex() const { return index_; }
    void setButtonIndex(quint8 index);

    bool value() const { return value_; }
    void setValue(bool value);

    Look currentLook() const;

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
    void fitToPicture();

    quint8 index_ = 0;
    bool value_ = false;
    ClickGesture click_;
};

} // namespace controls
