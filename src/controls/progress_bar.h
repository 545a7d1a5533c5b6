#pragma once

#include "controls/custom_control.h"
#include "controls/progress_bar_drawing.h"

#include <QImage>

namespace controls {

// The progress bar of a whole-set operation: a red-to-blue gradient filled
// from the left up to `Value` percent, grey after it, the percentage on top.
// `Value` is write only; the bar has no events and no stored design.
class C_ProgressBar : public CustomControl
{
    Q_OBJECT
    // Write only: the reader is private and serves the property system alone.
    Q_PROPERTY(int Value READ value WRITE setValue)
public:
    explicit C_ProgressBar(QWidget *parent = nullptr);

    // 0..100; a value above 100 is taken as 100. A negative value is refused
    // (false) and changes nothing. Draws at once; the same value again would
    // draw the same picture, so it is not drawn twice.
    bool setValue(int percent);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int value() const { return value_; }
    // The surface keeps what was drawn on it; a resize keeps the overlap.
    void fitSurface();
    void drawBar();

    int value_ = 0;
    QImage surface_;
    // The surface shows value_ at its size: painting need not draw again.
    bool drawn_ = false;
    ProgressBarPainter painter_;
};

} // namespace controls
