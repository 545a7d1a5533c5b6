/*
 * Keeps one replaceable exit function in a function-local static. exitProgram calls whatever is
 * installed, and ScopedExitHandler swaps a handler in and puts the saved one back when it ends.
 */
#include "platform/program_exit.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
std::function<void(int)> &handler()
{
    // The default flushes every open C output stream before std::exit, so buffered output written
    // through stdio reaches its file.
    static std::function<void(int)> current = [](int status) {
        std::fflush(nullptr);
        std::exit(status);
    };
    return current;
}
} // namespace

void exitProgram(int status)
{
    // A copy: the handler may replace itself.
    const std::function<void(int)> h = handler();
    h(status);
}

// The saved handler is restored whole by the destructor, so nested ScopedExitHandler objects must
// end in reverse order of creation.
ScopedExitHandler::ScopedExitHandler(std::function<void(int)> h)
    : saved_(handler())
{
    handler() = std::move(h);
}

ScopedExitHandler::~ScopedExitHandler()
{
    handler() = std::move(saved_);
}

} // namespace platform
