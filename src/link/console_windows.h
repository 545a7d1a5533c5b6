#pragma once

class QWidget;

namespace comm {

// The consoles' main windows, registered by each console when it loads, so
// that the shared dialogs can find their owner without knowing the consoles.
// Model 1 is the large console; every other model names the compact one.
void registerConsoleWindow(int model, QWidget *window);
// The registered window of that model, or null (also once it is destroyed).
QWidget *consoleWindowFor(int model);

} // namespace comm
