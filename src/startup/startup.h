#pragma once

#include <QString>

#include <functional>

class QWidget;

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

// The same steps for another console: consoleModel is recorded as the
// console in use and makeConsole builds its window, which is shown and never
// deleted (its unload ends the program).
bool Main(int consoleModel, const std::function<QWidget *()> &makeConsole);

} // namespace startup
