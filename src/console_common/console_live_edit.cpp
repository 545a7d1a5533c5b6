// Live editing: a fader or a table switch stores its value in the current
// preset's cell and, while a processor is connected, sends it as one CmdSet
// frame that is awaited before the handler ends.

#include "console_common/console_window.h"

#include "console_common/protocol.h"
#include "console_common/tag_parser.h"
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"

#include <QPointer>

namespace console {

namespace {

// The table, block and current preset of channel 0 music, 1 microphone, 2 effect.
struct ChannelCell
{
    ParamTable *table;
    int block;
    quint8 preset;
};

ChannelCell channelCell(ConsoleTables &t, int channel)
{
    switch (channel) {
    case 0:
        return {&t.MusicTable, BlockMusic, t.CurrentMusicPreset};
    case 1:
        return {&t.MicTable, BlockMic, t.CurrentMicPreset};
    default:
        return {&t.EffTable, BlockEff, t.CurrentEffPreset};
    }
}

} // namespace

void ConsoleWindow::connectEditing()
{
    const auto bindTable = [this](int channel, const std::vector<ParamSpec> &params) {
        for (int p = 0; p < static_cast<int>(params.size()); ++p) {
            QWidget *w = control(params[static_cast<size_t>(p)].control);
            if (auto *f = qobject_cast<controls::C_ScrollBar *>(w)) {
                connect(f, &controls::C_ScrollBar::Scroll, this,
                        [this, channel, p, f] { onParamFader(channel, p, f); });
            } else if (auto *s = qobject_cast<controls::C_FlagBar *>(w)) {
                connect(s, &controls::C_FlagBar::Click, this,
                        [this, channel, p, s] { onParamSwitch(channel, p, s); });
            }
        }
    };
    bindTable(0, model_.music.params);
    bindTable(1, model_.mic.params);
    for (const EffectKindDescription &k : model_.effect.kinds)
        bindTable(2, k.positions);

    const std::vector<ParamSpec> &volumes = model_.window.volumeFaders;
    for (int c = 0; c < static_cast<int>(volumes.size()); ++c) {
        if (auto *f = controlAs<controls::C_ScrollBar>(volumes[static_cast<size_t>(c)].control))
            connect(f, &controls::C_ScrollBar::Scroll, this, [this, c] { onVolumeFader(c); });
    }

    connectSwitches();
}

bool ConsoleWindow::faderLockedNow(const controls::C_ScrollBar *fader) const
{
    const EffectPresetDescription *p = tables_.effectPreset(tables_.CurrentEffPreset);
    if (!p || !p->locked)
        return false;
    for (const EffectKindDescription &k : model_.effect.kinds) {
        for (const ParamSpec &s : k.positions) {
            if (control(s.control) == fader)
                return true;
        }
    }
    return false;
}

bool ConsoleWindow::sendWithFaderDisabled(controls::C_ScrollBar *fader,
                                          const std::function<bool()> &send)
{
    const QPointer<controls::C_ScrollBar> alive(fader);
    fader->setControlEnabled(false);
    const bool ok = send();
    // The wait pumps events: the window (and the fader with it) may be gone,
    // or a locked effect preset may have been chosen meanwhile.
    if (alive && !faderLockedNow(alive))
        alive->setControlEnabled(true);
    return ok;
}

void ConsoleWindow::onParamFader(int channel, int param, controls::C_ScrollBar *fader)
{
    // Everything is taken now: handlers that run during the wait may change
    // the current preset or the fader.
    const ChannelCell cell = channelCell(tables_, channel);
    const auto value = static_cast<quint8>(fader->value());
    const std::optional<quint8> address = parseTag(fader->tag());
    sendWithFaderDisabled(fader, [&] {
        cell.table->cell(cell.preset, param).value = value;
        if (!engine_->isConnected() || !address)
            return false;
        return engine_->set(cell.block, cell.preset, *address, value);
    });
}

void ConsoleWindow::onParamSwitch(int channel, int param, controls::C_FlagBar *flag)
{
    const ChannelCell cell = channelCell(tables_, channel);
    const quint8 value = flag->value() ? 1 : 0;
    cell.table->cell(cell.preset, param).value = value;
    const std::optional<quint8> address = parseTag(flag->tag());
    if (engine_->isConnected() && address)
        engine_->set(cell.block, cell.preset, *address, value);
}

void ConsoleWindow::onVolumeFader(int c)
{
    controls::C_ScrollBar *fader = controlAs<controls::C_ScrollBar>(
        model_.window.volumeFaders[static_cast<size_t>(c)].control);
    // The channel's power-on maximum caps its volume, typed or committed.
    const int max = startPanel_.numberIn(3 * c + 1);
    if (max < fader->value())
        fader->setValue(max);
    if (!engine_->isConnected())
        return;
    const auto value = static_cast<quint8>(fader->value());
    sendWithFaderDisabled(fader, [&] {
        return engine_->set(BlockVolume, 0, static_cast<quint8>(c), value);
    });
}

} // namespace console
