#pragma once

namespace console { class ConsoleWindow; }

namespace console_large {

// SAVEMODE (Check1, large model only): a click flips Auto and Manual and,
// while connected, sends the new state live.
void connectSaveMode(console::ConsoleWindow &window);

} // namespace console_large
