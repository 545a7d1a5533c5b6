#pragma once

#include <QFont>
#include <QImage>

namespace controls {

// Draws the progress bar for a percentage (0..100) onto its surface: black
// frame, the red-to-blue gradient up to the filled width, grey after it and
// the percentage text. The surface is never cleared first: a column that
// neither pass reaches keeps whatever it showed before.
//
// The gradient depends on the surface's size only, so it is built once per
// size and copied in one piece; the font is made once.
class ProgressBarPainter
{
public:
    ProgressBarPainter();
    void draw(QImage &surface, int percent);

private:
    const QImage &gradientFor(int w, int h);

    QFont font_;
    QImage gradient_;      // every gradient column, rows 1 to b - 1
    int gradientW_ = -1;   // the surface size it was built for
    int gradientH_ = -1;
};

} // namespace controls
