#pragma once

#include <functional>

namespace platform {

// Dispatches the window events that are pending now, once (no waiting).
void pumpEvents();

// Dispatches events until done() holds, sleeping while none are pending:
// a nested loop that never spins.
void pumpUntil(const std::function<bool()> &done);

// Blocks the window thread: nothing is dispatched while it sleeps.
void blockingSleep(int ms);

} // namespace platform
