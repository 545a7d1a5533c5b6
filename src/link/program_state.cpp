/*
 * A single ProgramState for the whole process, created at the first call to programState().
 */
#include "link/program_state.h"

namespace comm {

ProgramState &programState()
{
    static ProgramState state;
    return state;
}

} // namespace comm
