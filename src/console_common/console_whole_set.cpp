// The whole-set operations: Read fetches every table cell and panel setting,
// Upload stores them and commits, Sync brings console and processor into
// step after a connect. What differs per model comes from its wholeSet data.

#include "console_common/console_window.h"

#include "console_common/protocol.h"
#include "console_common/tag_parser.h"
#include "controls/c_scroll_bar.h"
#include "controls/custom_control.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button_ex.h"
#include "platform/prompter.h"
#include "platform/services.h"

#include <QPointer>

#include <optional>

namespace console {

namespace {

// How an operation ended before its last step.
enum class Stop {
    None,     // every step done
    Link,     // a transaction returned false: its box was shown already
    Refused,  // a control or the start panel refused a reply
    Gone,     // the window was deleted during a wait
};

int blockOf(PanelSetting s)
{
    switch (s) {
    case PanelSetting::Mute: return BlockMute;
    case PanelSetting::Lock: return BlockLock;
    case PanelSetting::Ex: return BlockEx;
    case PanelSetting::Fbx: return BlockFbx;
    case PanelSetting::SaveMode: return BlockSaveMode;
    case PanelSetting::GroupMode: return BlockGroupMode;
    case PanelSetting::InputSelect: return BlockInputSelect;
    }
    return BlockMute;
}

// One operation's run: every read goes through here, so each wait is
// followed by a check that the window still exists.
class Run
{
public:
    explicit Run(ConsoleWindow &w) : w_(&w) {}

    bool alive() const { return !w_.isNull(); }
    ConsoleWindow &w() const { return *w_; }

    // A read frame; nothing when the transaction failed or the window went.
    std::optional<quint8> read(int block, int slot, int address)
    {
        const std::optional<quint8> r = w_->engine().read(block, static_cast<quint8>(slot),
                                                          static_cast<quint8>(address));
        if (!alive()) {
            stop = Stop::Gone;
            return std::nullopt;
        }
        if (!r)
            stop = Stop::Link;
        return r;
    }
    bool store(int block, int slot, int address, int value, bool pause = false)
    {
        const bool ok = w_->engine().store(block, static_cast<quint8>(slot), static_cast<quint8>(address),
                                           static_cast<quint8>(value), pause);
        return settle(ok);
    }
    bool settle(bool ok)
    {
        if (!alive())
            stop = Stop::Gone;
        else if (!ok)
            stop = Stop::Link;
        return stop == Stop::None;
    }
    bool refuse()
    {
        stop = Stop::Refused;
        return false;
    }

    Stop stop = Stop::None;

private:
    QPointer<ConsoleWindow> w_;
};

// The control that shows an on/off panel setting; null for the others.
controls::C_OptionEx *optionOf(const ConsoleWindow &w, PanelSetting s)
{
    switch (s) {
    case PanelSetting::Mute: return w.C_OptionEx3(0);
    case PanelSetting::Lock: return w.C_OptionEx3(1);
    case PanelSetting::SaveMode: return w.Check1();
    default: return nullptr;
    }
}

controls::C_FlagBar *flagOf(const ConsoleWindow &w, PanelSetting s)
{
    switch (s) {
    case PanelSetting::Ex: return w.C_FlagBar1();
    case PanelSetting::Fbx: return w.C_FlagBar4();
    default: return nullptr;
    }
}

int inputButtons(const ConsoleWindow &w)
{
    int n = 0;
    while (w.C_OptionEx2(n))
        ++n;
    return n;
}

// Read and Sync: each panel setting read in the model's order into its
// control. A group-mode reply is applied without sending, and the window is
// disabled again because applying the mode enables it.
bool readPanel(Run &run, const std::vector<PanelSetting> &order)
{
    // "No input chosen" is one value, on the link as in a profile.
    const int inputNone = run.w().model().profile.inputNone;
    for (PanelSetting s : order) {
        const std::optional<quint8> r = run.read(blockOf(s), 0, 0);
        if (!r)
            return false;
        ConsoleWindow &w = run.w();
        if (controls::C_OptionEx *o = optionOf(w, s)) {
            o->setValue(*r != 0);
        } else if (controls::C_FlagBar *f = flagOf(w, s)) {
            f->setValue(*r != 0);
        } else if (s == PanelSetting::GroupMode) {
            w.tables().GroupMode = *r;
            w.applyModeQuietly();
            if (!run.alive())
                return run.settle(false);
            w.setEnabled(false);
        } else if (s == PanelSetting::InputSelect) {
            const int n = inputButtons(w);
            for (int i = 0; i < n; ++i)
                w.C_OptionEx2(i)->setValue(false);
            if (*r < inputNone && *r < n)
                w.C_OptionEx2(*r)->setValue(true);
        }
    }
    return true;
}

bool setSpin(Run &run, int i, int value)
{
    StartPanel &panel = run.w().startPanel();
    if (!panel.setSpinValue(i, value))
        return run.refuse();
    panel.spinChange(i);
    return true;
}

bool readStartSettings(Run &run)
{
    StartPanel &panel = run.w().startPanel();
    for (int c = 0; c < 3; ++c) {
        const std::optional<quint8> min = run.read(BlockStartMin, 0, c);
        if (!min)
            return false;
        panel.setText(3 * c, QString::number(*min));
        if (!panel.CommitStartBox(3 * c))
            return run.refuse();
        const std::optional<quint8> max = run.read(BlockStartMax, 0, c);
        if (!max)
            return false;
        panel.setText(3 * c + 1, QString::number(*max));
        if (!panel.CommitStartBox(3 * c + 1))
            return run.refuse();
        const std::optional<quint8> mode = run.read(BlockStartMode, 0, c);
        if (!mode || !setSpin(run, 3 * c + 2, *mode))
            return false;
    }
    const std::vector<int> &groupSpins = run.w().model().startPanel.groupSpins;
    if (!groupSpins.empty()) {
        // The start group travels as a fourth channel's mode.
        const std::optional<quint8> group = run.read(BlockStartMode, 0, 3);
        if (!group || !setSpin(run, groupSpins.front(), *group))
            return false;
    }
    return true;
}

// A parameter's address from its control's Tag, as the load reads it.
std::optional<quint8> tagAddress(const ConsoleWindow &w, const std::vector<ParamSpec> &params, int j)
{
    const auto *c = qobject_cast<const controls::CustomControl *>(w.control(params[static_cast<size_t>(j)].control));
    return c ? parseTag(c->tag()) : std::nullopt;
}

// Reads cells 0..params.size() - 1 of a preset by their controls' Tags.
bool readRow(Run &run, int block, const std::vector<ParamSpec> &params, int preset, ParamTable &into)
{
    for (int j = 0; j < static_cast<int>(params.size()); ++j) {
        const std::optional<quint8> address = tagAddress(run.w(), params, j);
        if (!address)
            return run.refuse();
        const std::optional<quint8> r = run.read(block, preset, *address);
        if (!r)
            return false;
        // Stored as it comes, address untouched: the fader limits what it shows.
        into.cell(preset, j).value = *r;
    }
    return true;
}

} // namespace

void ConsoleWindow::connectWholeSet()
{
    for (int i = 0; i < 4; ++i) {
        if (controls::C_Button *b = C_Button1(i))
            connect(b, &controls::C_Button::Click, this, [this, i] { C_Button1_Click(i); });
    }
    engine_->setSyncDevice([this] {
        SyncDevice();
        return true;
    });
}

void ConsoleWindow::C_Button1_Click(int index)
{
    switch (index) {
    case 0: ReadAll(); break;
    case 1: UploadAll(); break;
    case 2: ImportProfile(); break;
    case 3: SaveProfile(); break;
    default: break;
    }
}

void ConsoleWindow::ReadAll()
{
    const WholeSetDescription &ws = model_.wholeSet;
    if (!engine_->isConnected()) {
        platform::prompter().warning(ws.notConnected);
        return;
    }
    setEnabled(false);
    engine_->beginProgress(ws.readTotal);
    Run run(*this);

    const auto body = [&]() -> bool {
        ConsoleTables &t = tables_;
        for (int p = t.MusicTable.firstPreset(); p <= t.MusicTable.lastPreset(); ++p) {
            if (!readRow(run, BlockMusic, model_.music.params, p, t.MusicTable))
                return false;
        }
        for (int p = t.MicTable.firstPreset(); p <= t.MicTable.lastPreset(); ++p) {
            if (!readRow(run, BlockMic, model_.mic.params, p, t.MicTable))
                return false;
        }
        for (int p = t.EffTable.firstPreset(); p <= t.EffTable.lastPreset(); ++p) {
            const quint8 kind = t.EffectKind(p);
            if (!readRow(run, BlockEff, model_.effect.kinds[kind].positions, p, t.EffTable))
                return false;
        }
        if (ws.readRestoresLocked) {
            for (const EffectPresetDescription &e : model_.effect.presets) {
                if (e.locked)
                    t.applyDefaultRow(e.preset);
            }
        }
        ShowPresetValues();
        return readPanel(run, ws.readPanel) && readStartSettings(run);
    };
    body();
    if (!run.alive())
        return;
    setEnabled(true);
    engine_->endProgress();
    // Also after an early stop, so the faders show the cells they edit.
    ShowPresetValues();
    if (run.stop == Stop::Refused)
        platform::prompter().critical(ws.readError);
}

void ConsoleWindow::UploadAll()
{
    const WholeSetDescription &ws = model_.wholeSet;
    if (!engine_->isConnected()) {
        platform::prompter().warning(ws.notConnected);
        return;
    }
    setEnabled(false);
    engine_->beginProgress(ws.uploadTotal);
    Run run(*this);

    const auto storeRows = [&](int block, const ParamTable &table, const std::function<int(int)> &count) {
        for (int p = table.firstPreset(); p <= table.lastPreset(); ++p) {
            for (int j = 0; j < count(p); ++j) {
                const ParamCell cell = table.cell(p, j);
                if (!run.store(block, p, cell.address, cell.value))
                    return false;
            }
        }
        return true;
    };
    const auto body = [&]() -> bool {
        ConsoleTables &t = tables_;
        const int music = static_cast<int>(model_.music.params.size());
        const int mic = static_cast<int>(model_.mic.params.size());
        if (!storeRows(BlockMusic, t.MusicTable, [music](int) { return music; })
            || !storeRows(BlockMic, t.MicTable, [mic](int) { return mic; })
            || !storeRows(BlockEff, t.EffTable, [&t](int p) { return t.effectCellCount(p); }))
            return false;
        // The spins, not the boxes: a number typed but not committed stays here.
        for (int c = 0; c < 3; ++c) {
            if (!run.store(BlockStartMin, 0, c, startPanel_.spinValue(3 * c))
                || !run.store(BlockStartMax, 0, c, startPanel_.spinValue(3 * c + 1))
                || !run.store(BlockStartMode, 0, c, startPanel_.spinValue(3 * c + 2)))
                return false;
        }
        for (PanelSetting s : ws.uploadPanel) {
            int value = 0;
            if (const controls::C_OptionEx *o = optionOf(*this, s)) {
                value = o->value() ? 1 : 0;
            } else if (const controls::C_FlagBar *f = flagOf(*this, s)) {
                value = f->value() ? 1 : 0;
            } else if (s == PanelSetting::InputSelect) {
                value = model_.profile.inputNone;
                for (int i = 0; i < inputButtons(*this); ++i) {
                    if (C_OptionEx2(i)->value()) {
                        value = i;
                        break;
                    }
                }
            } else {
                continue;
            }
            if (!run.store(blockOf(s), 0, 0, value, s == PanelSetting::Mute))
                return false;
        }
        // Its result is not looked at: the operation ends either way.
        engine_->commit();
        return run.alive();
    };
    body();
    if (!run.alive())
        return;
    setEnabled(true);
    engine_->endProgress();
}

void ConsoleWindow::SyncDevice()
{
    const WholeSetDescription &ws = model_.wholeSet;
    setEnabled(false);
    engine_->beginProgress(ws.syncTotal);
    Run run(*this);

    const auto body = [&]() -> bool {
        ConsoleTables &t = tables_;
        if (ws.syncReadsGroupKinds) {
            for (int g = 0; g < static_cast<int>(t.GroupEffectKind.size()); ++g) {
                const std::optional<quint8> r = run.read(BlockGroupEffectKind, 0, g);
                if (!r)
                    return false;
                t.GroupEffectKind[static_cast<size_t>(g)] = *r;
            }
        }
        if (ws.syncResetsEffects)
            LoadDefaults(true);
        if (!run.settle(pushPreset(MusicList, t.CurrentMusicPreset))
            || !run.settle(pushPreset(MicList, t.CurrentMicPreset))
            || !run.settle(pushPreset(EffectList, t.CurrentEffPreset)))
            return false;
        for (int c = 0; c < 3; ++c) {
            const std::optional<quint8> r = run.read(BlockVolume, 0, c);
            if (!r)
                return false;
            controls::C_ScrollBar *fader = C_ScrollBar4(c);
            fader->setValue(*r);
            // An empty Max box reads as its spin, so the panel never ends Sync.
            const int max = startPanel_.numberIn(3 * c + 1);
            if (max < fader->value())
                fader->setValue(max);
        }
        return readPanel(run, ws.syncPanel);
    };
    body();
    if (!run.alive())
        return;
    setEnabled(true);
    engine_->endProgress();
}

} // namespace console
