#pragma once

#include "console_common/control_ref.h"
#include "console_common/param_table.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace console {

struct ModelDescription;
struct EffectPresetDescription;

// A value a control shows: a fader's Value, or a switch's Value (1 on, 0 off).
struct ControlValue
{
    ControlRef control;
    int value = 0;
    bool isSwitch = false;
};

// A console's parameter tables and preset state, window-free. The window
// holds one and applies what it answers to its controls. Every preset
// argument is a preset number as the model numbers them, never a row.
class ConsoleTables
{
public:
    explicit ConsoleTables(const ModelDescription &model);

    const ModelDescription &model() const { return *model_; }

    ParamTable MusicTable;
    ParamTable MicTable;
    ParamTable EffTable;
    // One raw byte per group as the processor reported it; all 0 at first.
    std::vector<quint8> GroupEffectKind;

    quint8 CurrentMusicPreset = 0;
    quint8 CurrentMicPreset = 0;
    quint8 CurrentEffPreset = 0;   // starts at the model's first effect preset
    quint8 LastMusicIndex = 0;
    quint8 LastMicIndex = 0;
    quint8 LastEffIndex = 0;
    quint8 GroupMode = 0;          // 0 normal mode, any other value group mode
    quint8 CurrentGroup = 0;
    bool SuppressSend = false;
    // The last pointer position over a side panel, twips relative to it;
    // the panels' clicks test this, not a position of their own.
    QPoint PanelPointer;

    // EffectKind's argument for the current effect preset.
    static constexpr int kCurrentEffPreset = 255;

    // The layout of an effect preset: its fixed kind, or for a group preset
    // kind 1 when the group's byte is not 0 (any non-zero byte), else 0.
    // A number that names no effect preset gives 0.
    quint8 EffectKind(int preset) const;
    // How many cells of the preset its kind uses (8 or 7 on the large model).
    int effectCellCount(int preset) const;
    // The model's entry for an effect preset; null when it names none.
    const EffectPresetDescription *effectPreset(int preset) const;

    // Reads a control's Tag text; the window answers from its controls.
    using TagReader = std::function<QString(const ControlRef &control)>;
    // The address half of every cell, from the Tags of the controls: music
    // and microphone cells of every preset, effect cells by EffectKind at
    // this moment (a kind-1 preset's spare cells keep their address). Each
    // kind's addresses are kept for LoadDefaults' group step. When a Tag
    // gives no address (see parseTag) nothing changes, *refused names that
    // control and the result is false.
    bool fillAddresses(const TagReader &tagOf, ControlRef *refused = nullptr);
    // The addresses read for a kind's positions by fillAddresses (0 before).
    const std::vector<quint8> &kindAddresses(int kind) const;

    // LoadDefaults' table steps. Every fixed-kind effect preset takes its
    // default row (values only); every group preset, in rising order, the
    // addresses and group row of the kind EffectKind gives now. Unless
    // effectOnly, every music and microphone preset then takes its defaults.
    // Addresses other than the group presets' stay; spare cells stay.
    // The window then shows the values and, unless effectOnly, resets the rest.
    void LoadDefaults(bool effectOnly);
    // A fixed-kind effect preset's default row into its values; false for a
    // preset without one.
    bool applyDefaultRow(int preset);

    // What ShowPresetValues writes: every music and microphone control with
    // the current preset's value, and the faders of the current effect
    // preset's kind (the other kind's faders keep theirs).
    std::vector<ControlValue> ShowPresetValues() const;

private:
    const ModelDescription *model_;
    std::vector<std::vector<quint8>> kindAddresses_;
};

} // namespace console
