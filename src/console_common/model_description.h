#pragma once

#include "console_common/control_ref.h"
#include "console_common/profile_layout.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace console {

// Everything in which the two consoles' tables, presets, start panel and
// window layout differ, as plain data. The shared routines read only this;
// a console adds data, never branches. Places and sizes are twips.

// The three scale texts of a fader: top, middle, bottom ("" for none).
struct ScaleTexts
{
    QString top;
    QString middle;
    QString bottom;
};

// One table parameter and the control that edits it.
struct ParamSpec
{
    ControlRef control;
    QString title;        // the fader's Title ("" for a switch)
    QString tag;          // the parameter's address, as the control's Tag text
    int maxValue = 0;     // 1 for a switch
    int tipType = 0;      // the fader's ValueTipType; unused for a switch
    bool isSwitch = false;
    ScaleTexts scale;
    quint8 defaultValue = 0; // music and microphone tables; effect defaults are rows
};

// A default value that differs from its parameter's column, for one preset.
struct CellOverride
{
    int preset = 0;
    int param = 0;
    quint8 value = 0;
};

// The music or the microphone table: presets firstPreset.., one cell per
// parameter.
struct TableDescription
{
    int firstPreset = 0;
    int presetCount = 0;
    std::vector<ParamSpec> params;
    // Applied after the columns' defaults, in this order.
    std::vector<CellOverride> defaultOverrides;
};

// One effect layout: the parameters of positions 0.. and their faders.
struct EffectKindDescription
{
    std::vector<ParamSpec> positions;
    int groupDefaultRow = 0; // the row a group preset of this kind takes
};

// Default values of the positions 0.. of one effect kind.
struct DefaultRow
{
    QString name;
    std::vector<quint8> values;
};

struct EffectPresetDescription
{
    int preset = 0;
    int kind = 0;           // fixed kind; unused for a group preset
    int group = -1;         // >= 0: a group preset whose kind comes from GroupEffectKind
    int defaultRow = -1;    // fixed-kind presets: the row they take
    bool locked = false;    // carries its default row: shown, not editable
};

// The effect table: width cells per preset, whatever the kind uses.
struct EffectDescription
{
    int firstPreset = 0;
    int presetCount = 0;
    int width = 0;
    std::vector<EffectKindDescription> kinds;
    std::vector<DefaultRow> rows;
    std::vector<EffectPresetDescription> presets; // in rising preset order
};

// Group mode (large model only): group g uses music and microphone preset
// firstMusicPreset + g and so on.
struct GroupDescription
{
    int count = 0;
    int firstMusicPreset = 0;
    int firstMicPreset = 0;
    int firstEffPreset = 0;
    QString buttonTops; // the group buttons' top edges, comma-separated
    // The confirmations of a mode switch from the side panels.
    QString toNormalQuestion;
    QString toGroupQuestion;
};

// One entry of a preset list and the preset it names.
struct ListEntry
{
    QString text;
    int preset = 0;
};

struct PresetLists
{
    std::vector<ListEntry> music;
    std::vector<ListEntry> mic;
    std::vector<ListEntry> effect;
};

// A caption rule: from spin value `from` on, the caption is prefix followed
// by (value - from + 1), until the next rule's `from`.
struct CaptionRule
{
    int from = 0;
    QString prefix;
};

struct StartChannelDescription
{
    int modeMax = 0;
    std::vector<CaptionRule> modeCaption;
    QString defaultMin;           // committed by LoadDefaults
    std::array<int, 3> rowTops{}; // Min, Max, Mode boxes
};

struct LabelDesign
{
    ControlRef control;
    QString caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The start settings panel: per channel c the boxes and spins 3c (Min),
// 3c + 1 (Max) and 3c + 2 (Mode); the group spins, when there are any, lie
// over the mode boxes and are kept equal.
struct StartPanelDescription
{
    std::array<StartChannelDescription, 3> channels;
    int volumeMax = 80;              // Min and Max spins run 0..volumeMax
    int designMax = 80;              // the Max spins' design value
    QString defaultMax = QStringLiteral("80");
    std::vector<int> groupSpins;     // empty: no start group
    int groupMax = 0;
    QString groupPrefix;
    // Layout.
    int boxLeft = 0;
    int spinLeft = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    int spinWidth = 0;
    int spinHeight = 0;
    quint32 boxBackColour = 0;       // 0x00BBGGRR
    quint32 labelColour = 0;         // 0x00BBGGRR; the labels are transparent
    int maxLength = 2;               // characters the user may type into Min and Max
    std::vector<LabelDesign> labels;
};

enum class ControlKind {
    Label, ComboBox, Option, OptionEx, Frame, Fader, FlagBar, Picture, Button, ProgressBar, TextBox
};

// One control of a window's design. Settings left empty keep the control's
// own defaults.
struct ControlDesign
{
    ControlRef control;
    ControlKind kind = ControlKind::Label;
    QString frame;               // the frame that holds it; "" for the window
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool sizeInPixels = false;   // the load converts the size with the screen's twips per pixel
    bool visible = true;
    QString caption;
    std::optional<quint32> foreColour; // 0x00BBGGRR
    std::optional<quint32> backColour;
    bool transparent = false;
    bool centred = false;
    bool borderless = false;
    std::optional<int> buttonIndex;
    std::optional<bool> value;
    std::optional<bool> valueInvert;
    std::optional<bool> showSize;
};

// Where a page routine puts a control, within its frame.
struct Placement
{
    ControlRef control;
    int left = 0;
    int top = 0;
};

// One music tab or one effect kind.
struct PageDescription
{
    std::vector<Placement> shown;
    QString headerText;
    QString headerStrip;         // the strip picture shown with this page
};

// The pages of one frame: every control a page routine hides first, the
// header text box it writes, the strips it chooses among, and the pages.
struct FramePages
{
    std::vector<ControlRef> frameControls;
    QString headerBox;
    QStringList strips;
    std::vector<PageDescription> pages;
};

// A header strip: a look-only picture of its column titles.
struct HeaderStrip
{
    QString name;
    QStringList titles;
};

struct WindowDesign
{
    QString caption;
    int clientWidth = 0;
    int clientHeight = 0;
    std::vector<ControlDesign> controls;
    // Faders without a table parameter (the channel volumes).
    std::vector<ParamSpec> volumeFaders;
    bool tallFaders = false;     // every fader's ShowSize
    std::vector<HeaderStrip> strips;
    QString micHeaderBox;
    QString micHeaderText;
    FramePages musicPages;       // index = tab
    FramePages effectPages;      // index = effect kind
    QString lockNote;            // shown while a locked effect preset is current; "" for none
    QString initialLogText;
    QString exitQuestion;        // asked on every close request
    bool portChooserKey = false; // "c" opens the port chooser
    // MUTE or LOCK clicked with no processor connected.
    QString notAvailableWarning;
    // Shown once reset all has put every setting back to its default.
    QString resetDoneMessage;
};

// A value a control takes, as its Value property.
struct ControlSetting
{
    ControlRef control;
    bool value = false;
};

// A panel setting that a whole-set operation reads or stores.
enum class PanelSetting { Mute, Lock, Ex, Fbx, SaveMode, GroupMode, InputSelect };

// What the whole-set Read, Upload and Sync do differently per model.
struct WholeSetDescription
{
    // The fixed counts the progress bar is computed from.
    int readTotal = 0;
    int uploadTotal = 0;
    int syncTotal = 0;
    // The panel settings in the order each operation moves them.
    std::vector<PanelSetting> readPanel;
    std::vector<PanelSetting> uploadPanel;
    std::vector<PanelSetting> syncPanel;
    bool syncReadsGroupKinds = false;
    bool syncResetsEffects = false;  // LoadDefaults(true) after the group kinds
    bool readRestoresLocked = false; // locked effect presets take their rows back
    QString notConnected;            // Read or Upload while not connected
    QString readError;               // a Read that caught a failure
};

struct ModelDescription
{
    QString modelName;
    TableDescription music;
    TableDescription mic;
    EffectDescription effect;
    GroupDescription groups;     // count 0: no group mode
    bool hasSaveMode = false;
    // The input select and the switches as the full reset leaves them, in
    // the order it sets them (logical values, whatever a switch pictures).
    std::vector<ControlSetting> resetSettings;
    PresetLists lists;
    StartPanelDescription startPanel;
    WindowDesign window;
    ProfileLayout profile;
    WholeSetDescription wholeSet;
};

// A model whose effect presets share one layout has no effect kinds: its
// reset is always the full one, and it lays the effect page out again.
inline bool hasEffectKinds(const EffectDescription &effect) { return effect.kinds.size() > 1; }

// The parameter (music, microphone, effect of any kind, or a volume fader)
// edited by a control; null when none is.
const ParamSpec *findParam(const ModelDescription &model, const ControlRef &control);

} // namespace console
