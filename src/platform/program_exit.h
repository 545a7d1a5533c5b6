#pragma once

#include <functional>

namespace platform {

// Ends the program at once with the given status. The default calls
// std::exit: no window gets a close event and no handler runs afterwards,
// which QApplication::quit() would not promise (it closes every window again
// and a refused close cancels it). Tests put their own handler in place.
void exitProgram(int status);

// Replaces the exit for the life of the object.
class ScopedExitHandler
{
public:
    explicit ScopedExitHandler(std::function<void(int status)> handler);
    ~ScopedExitHandler();
    ScopedExitHandler(const ScopedExitHandler &) = delete;
    ScopedExitHandler &operator=(const ScopedExitHandler &) = delete;

private:
    std::function<void(int)> saved_;
};

} // namespace platform
