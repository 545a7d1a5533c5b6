#pragma once

#include <QtGlobal>

#include <vector>

namespace console {

// One parameter of one preset: the device address (its control's Tag) and
// the value byte that travels to and from the processor.
struct ParamCell
{
    quint8 address = 0;
    quint8 value = 0;
};

// One channel's presets, addressed by preset number (a table may start at
// 20), never by row. Reaching outside the table is a programming error: it
// stops the program rather than touch another cell.
class ParamTable
{
public:
    ParamTable(int firstPreset, int presetCount, int width);

    int firstPreset() const { return first_; }
    int presetCount() const { return count_; }
    int lastPreset() const { return first_ + count_ - 1; }
    int width() const { return width_; }
    bool contains(int preset, int param = 0) const
    {
        return preset >= first_ && preset < first_ + count_ && param >= 0 && param < width_;
    }

    ParamCell &cell(int preset, int param);
    const ParamCell &cell(int preset, int param) const;

    // Every value byte from a table of the same shape; the addresses stay.
    void copyValuesFrom(const ParamTable &other);

private:
    size_t offset(int preset, int param) const;

    int first_;
    int count_;
    int width_;
    std::vector<ParamCell> cells_;
};

} // namespace console
