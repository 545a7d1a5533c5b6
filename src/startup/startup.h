#pragma once

#include <QString>

namespace platform { class ScreenMetrics; }

namespace startup {

enum class ScreenCheck { Fits, WrongDensity, TooSmall };

// The console is laid out for exactly 96 dots per inch (15 twips per pixel,
// compared bit for bit) and needs at least 930 x 560 pixels of the whole
// primary screen. The density is checked first.
ScreenCheck checkScreen(const platform::ScreenMetrics &screen);

QString wrongDensityMessage();
QString screenTooSmallMessage();

// The program's start-up: refuses an unsuitable screen (after a warning),
// loads the port setting, records the console in use and shows the large
// console without waiting. Returns false when the program must end now.
bool Main();

} // namespace startup
