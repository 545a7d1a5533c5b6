// The preset lists: choosing an entry makes its preset current and pushes it.
#include "console_common/console_window.h"

#include "console_common/protocol.h"
#include "controls/combo_box.h"

#include <QPointer>

namespace console {

namespace {

// MusicList and MicList choose their own entries; any other list number, EffectList included,
// falls through to the effect entries.
const std::vector<ListEntry> &entriesOf(const ModelDescription &model, int list)
{
    switch (list) {
    case ConsoleWindow::MusicList:
        return model.lists.music;
    case ConsoleWindow::MicList:
        return model.lists.mic;
    default:
        return model.lists.effect;
    }
}

} // namespace

void ConsoleWindow::connectPresetLists()
{
    // A box the window lacks is skipped, and that list then never reacts. The lambda copies the
    // list number because a structured binding cannot be captured directly under C++17.
    const std::pair<controls::C_ComboBox *, int> lists[] = {
        {C_ComboBox1(), MusicList}, {C_ComboBox2(), MicList}, {C_ComboBox3(), EffectList}};
    for (const auto &[box, list] : lists) {
        if (box)
            connect(box, &controls::C_ComboBox::Click, this,
                    [this, list = list](int index) { presetListClick(list, index); });
    }
}

void ConsoleWindow::presetListClick(int list, int E_Index)
{
    const std::vector<ListEntry> &entries = entriesOf(model_, list);
    // A negative or too large index leaves the tables and the window untouched.
    if (E_Index < 0 || E_Index >= static_cast<int>(entries.size()))
        return;
    // The entry names its preset; a list need not start at preset 0.
    const int preset = entries[static_cast<size_t>(E_Index)].preset;
    // The row index, not the preset, is kept as the last index; e.g. when a list's first entry
    // names preset 3, choosing index 0 stores preset 3 as current and 0 as the last index.
    const auto index = static_cast<quint8>(E_Index);
    const QPointer<ConsoleWindow> alive(this);

    // Input stays refused until the preset is shown and pushed; after a deletion nothing is
    // re-enabled, since nothing is left.
    setEnabled(false);
    switch (list) {
    case MusicList:
        tables_.CurrentMusicPreset = static_cast<quint8>(preset);
        tables_.LastMusicIndex = index;
        break;
    case MicList:
        tables_.CurrentMicPreset = static_cast<quint8>(preset);
        tables_.LastMicIndex = index;
        break;
    default:
        tables_.CurrentEffPreset = static_cast<quint8>(preset);
        tables_.LastEffIndex = index;
        ShowEffectPage(); // pumps events: the window may be gone after it
        if (!alive)
            return;
        break;
    }
    // Values are shown even when offline or when SuppressSend is set; only the push is skipped.
    ShowPresetValues();
    if (engine_->isConnected() && !tables_.SuppressSend) {
        // A failed push is not reported here, and the window is still re-enabled.
        pushPreset(list, preset);
        if (!alive)
            return;
    }
    setEnabled(true);
}

// One engine set per cell, stopping at the first failure; false also for a preset outside the
// table or a deleted window.
bool ConsoleWindow::pushPreset(int list, int preset)
{
    const ParamTable &table = list == MusicList ? tables_.MusicTable
                              : list == MicList ? tables_.MicTable
                                                : tables_.EffTable;
    const int block = list == MusicList ? BlockMusic : list == MicList ? BlockMic : BlockEff;
    if (!table.contains(preset))
        return false;
    // An effect preset sends only the cells its current kind uses, so a kind-1 preset's spare
    // cells are not sent; music and microphone send the full width.
    const int cells = list == EffectList ? tables_.effectCellCount(preset) : table.width();
    const QPointer<ConsoleWindow> alive(this);
    for (int j = 0; j < cells; ++j) {
        const ParamCell cell = table.cell(preset, j);
        if (!engine_->set(block, static_cast<quint8>(preset), cell.address, cell.value))
            return false;
        // Each wait runs other handlers; the window may have been closed in one.
        if (!alive)
            return false;
    }
    return true;
}

} // namespace console
