/*
 * Answers reads from two hash maps keyed by a packed (block, slot, address) and falls back to the
 * block's default for a key never written, without storing it. Only table blocks use the separate
 * live_ map; for every other block live reads and writes go to the stored cell in slot 0.
 */
#include "mock_processor/processor_memory.h"

namespace mock {

namespace {
constexpr quint8 BlockStartMax = 5;
constexpr quint8 BlockVolume = 6;
constexpr quint8 BlockInputSelect = 12;
} // namespace

quint8 ProcessorMemory::defaultValue(quint8 block)
{
    switch (block) {
    case BlockStartMax:
        return 80;
    case BlockVolume:
        return 40;
    case BlockInputSelect:
        return 1;
    default:
        return 0;
    }
}

quint8 ProcessorMemory::cell(quint8 block, quint8 slot, quint8 address) const
{
    // Block 6, slot 1, address 3 packs to 0x060103; until setCell writes that key this returns 40.
    return stored_.value(key(block, slot, address), defaultValue(block));
}

void ProcessorMemory::setCell(quint8 block, quint8 slot, quint8 address, quint8 value)
{
    stored_.insert(key(block, slot, address), value);
}

quint8 ProcessorMemory::liveValue(quint8 block, quint8 address) const
{
    if (!isTableBlock(block))
        return cell(block, 0, address);
    return live_.value(key(block, 0, address), defaultValue(block));
}

void ProcessorMemory::setLiveValue(quint8 block, quint8 address, quint8 value)
{
    if (isTableBlock(block))
        live_.insert(key(block, 0, address), value);
    else
        setCell(block, 0, address, value);
}

} // namespace mock
