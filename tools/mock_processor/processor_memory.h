#pragma once

#include <QHash>
#include <QtGlobal>

namespace mock {

// What the simulated processor holds.
//
// Stored cells are addressed by (block, slot, address), the way CmdStore and
// CmdRead name them. Blocks 0..2 (music, microphone, effect tables) also have
// a live value per (block, address), which CmdSet changes without touching
// any stored preset. The other blocks are single settings: their live value
// is the stored cell (block, slot 0, address), so a CmdSet shows up in a
// later CmdRead.
//
// A cell never written holds its default: 40 for the channel volumes
// (block 6), 80 for the power-on maximum (block 5), 1 for the input select
// (block 12), 0 everywhere else.
class ProcessorMemory
{
public:
    static quint8 defaultValue(quint8 block);
    static bool isTableBlock(quint8 block) { return block <= 2; }

    quint8 cell(quint8 block, quint8 slot, quint8 address) const;
    void setCell(quint8 block, quint8 slot, quint8 address, quint8 value);

    quint8 liveValue(quint8 block, quint8 address) const;
    void setLiveValue(quint8 block, quint8 address, quint8 value);

private:
    static quint32 key(quint8 block, quint8 slot, quint8 address)
    {
        return (quint32(block) << 16) | (quint32(slot) << 8) | address;
    }

    QHash<quint32, quint8> stored_;
    QHash<quint32, quint8> live_; // table blocks only
};

} // namespace mock
