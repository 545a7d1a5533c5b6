#pragma once

class QImage;

namespace controls {

// Draws the progress bar for a percentage (0..100) onto its surface: black
// frame, the red-to-blue gradient up to the filled width, grey after it and
// the percentage text. The surface is never cleared first: a column that
// neither pass reaches keeps whatever it showed before.
void drawProgressBar(QImage &surface, int percent);

} // namespace controls
