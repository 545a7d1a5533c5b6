/*
 * Stores one channel's presets as one flat row-major vector of address/value cells, sized
 * presetCount × width. Both cell accessors go through offset, which stops the program with qFatal
 * on any pair outside the table.
 */
#include "console_common/param_table.h"

namespace console {

ParamTable::ParamTable(int firstPreset, int presetCount, int width)
    : first_(firstPreset), count_(presetCount), width_(width),
      cells_(static_cast<size_t>(presetCount > 0 && width > 0 ? presetCount * width : 0))
{
}

size_t ParamTable::offset(int preset, int param) const
{
    if (!contains(preset, param))
        qFatal("ParamTable: no cell (%d, %d) in presets %d..%d x %d", preset, param, first_,
               lastPreset(), width_);
    // The layout is row-major from the first preset: with presets 20..25 and width 6, cell (22, 3)
    // sits at (22 - 20) * 6 + 3 = 15.
    return static_cast<size_t>((preset - first_) * width_ + param);
}

ParamCell &ParamTable::cell(int preset, int param)
{
    return cells_[offset(preset, param)];
}

const ParamCell &ParamTable::cell(int preset, int param) const
{
    return cells_[offset(preset, param)];
}

void ParamTable::copyValuesFrom(const ParamTable &other)
{
    // A table of another shape leaves this one untouched, and nothing reports it.
    if (other.first_ != first_ || other.count_ != count_ || other.width_ != width_)
        return;
    for (size_t i = 0; i < cells_.size(); ++i)
        cells_[i].value = other.cells_[i].value;
}

} // namespace console
