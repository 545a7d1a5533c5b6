/*
 * Maps a command's slot to the processor's slot. A set always goes to its block's edit slot. Music
 * and microphone slots 6..11 become 40..45, effect slots 0..7 become 20..27, and effect slots
 * 8..13 become 40..45. Any other slot passes through unchanged.
 */
#include "console_common/protocol.h"

namespace console {

quint8 SlotMap(int command, int block, quint8 slot)
{
    if (command == CmdSet)
        return block == BlockEff ? 20 : 0;
    int s = slot;
    if ((block == BlockMusic || block == BlockMic) && s >= 6 && s <= 11)
        s += 34;
    else if (block == BlockEff && s >= 0 && s <= 7)
        s += 20;
    else if (block == BlockEff && s >= 8 && s <= 13)
        s += 32;
    return static_cast<quint8>(s);
}

} // namespace console
