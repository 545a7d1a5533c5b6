#pragma once

namespace platform {

// Layout is designed in twips; these turn twips into device pixels (and
// back) with the primary screen's twips per pixel, 15 at 96 dots per inch.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);

} // namespace platform
