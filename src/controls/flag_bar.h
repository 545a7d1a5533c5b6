#pragma once

#include "controls/custom_control.h"

namespace controls {

// The on/off slide switch. A press on the right half shows it on, on the left
// half off, exactly on the middle it stays; every press raises Click. With
// ValueInvert set, Value reports and takes the opposite of what it shows.
class C_FlagBar : public CustomControl
{
    Q_OBJECT
    Q_PROPERTY(int ButtonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(bool Value READ value WRITE setValue)
    Q_PROPERTY(bool ValueInvert READ valueInvert WRITE setValueInvert)
public:
    explicit C_FlagBar(QWidget *parent = nullptr);

    int buttonStyle() const { return buttonStyle_; }
    // Only style 0 has pictures: any other style is refused (false) and
    // changes nothing.
    bool setButtonStyle(int style);

    bool value() const { return shownOn_ != valueInvert_; }
    void setValue(bool v);

    bool valueInvert() const { return valueInvert_; }
    void setValueInvert(bool invert);

    // The element of the picture array on show: 2 x style when off,
    // 2 x style + 1 when on (as of the last drawing).
    int visiblePicture() const { return visiblePicture_; }

    void loadDesign(const DesignSettings &settings) override;
    void saveDesign(DesignSettings &settings) const override;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawFlag();
    void fit();

    int buttonStyle_ = 0;
    bool valueInvert_ = false;
    bool shownOn_ = false;
    int visiblePicture_ = 0;
};

} // namespace controls
