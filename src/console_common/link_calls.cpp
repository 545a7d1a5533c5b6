// Named calls over SendCommand for the console windows, so no caller has
// to get eight positional arguments right.

#include "console_common/link_engine.h"

namespace console {

bool LinkEngine::set(int block, quint8 slot, quint8 address, quint8 value, bool pauseFlag)
{
    return SendCommand(false, 0, CmdSet, block, slot, address, value, pauseFlag);
}

bool LinkEngine::store(int block, quint8 slot, quint8 address, quint8 value, bool pauseFlag)
{
    return SendCommand(false, 0, CmdStore, block, slot, address, value, pauseFlag);
}

std::optional<quint8> LinkEngine::read(int block, quint8 slot, quint8 address)
{
    if (!SendCommand(true, 1, CmdRead, block, slot, address, 0, false))
        return std::nullopt;
    return reply(0);
}

bool LinkEngine::commit()
{
    return SendCommand(false, 0, CmdCommit, BlockMusic, 0, 0, 0, model_.commitPauseFlag);
}

std::optional<quint8> LinkEngine::setKeyShift(quint8 position)
{
    if (!SendCommand(true, 1, CmdSet, BlockKeyShift, 0, 0, position, false))
        return std::nullopt;
    return reply(0);
}

} // namespace console
