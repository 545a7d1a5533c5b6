#include "link/program_state.h"

namespace link {

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

} // namespace link
