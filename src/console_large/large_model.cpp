/*
 * Puts the large model's description together in build. The tables, start panel, window design and
 * profile come from the part functions, while the group presets, reset settings, preset list names
 * and whole-set orders are set here. largeModel builds it once and returns the same object on
 * every call.
 */
#include "console_large/large_model.h"

#include "console_large/large_model_parts.h"
#include "console_common/design_shorthands.h"

namespace console_large {

namespace {

console::ModelDescription build()
{
    console::ModelDescription m;
    m.modelName = QStringLiteral("Q-5");
    m.music = largeMusicTable();
    m.mic = largeMicTable();
    m.effect = largeEffectTable();
    // Group g uses music and microphone preset g + 6 and effect preset g + 8.
    m.groups.count = 6;
    // Groups 0..5 therefore use music and microphone presets 6..11 and effect presets 8..13; group
    // 2, for example, takes music 8, microphone 8 and effect 10.
    m.groups.firstMusicPreset = 6;
    m.groups.firstMicPreset = 6;
    m.groups.firstEffPreset = 8;
    // Six tops, one per group button, held in one comma-separated string.
    m.groups.buttonTops = QStringLiteral("100,1335,2610,3900,5160,6430");
    m.groups.toNormalQuestion = QStringLiteral(
        "Will be switched to the normal mode, the front will also switch to normal mode, "
        "to continue anyway ?");
    m.groups.toGroupQuestion = QStringLiteral(
        "Will be switch to the Group mode ,the front will also switch to Group mode, "
        "to continue anyway ?");
    m.hasSaveMode = true;
    // Input BGM; EX on, FBX off, SAVEMODE Auto, MUTE and LOCK off.
    m.resetSettings = {
        {console::element(QStringLiteral("C_OptionEx2"), 0), false},
        {console::element(QStringLiteral("C_OptionEx2"), 1), true},
        {console::element(QStringLiteral("C_OptionEx2"), 2), false},
        {console::element(QStringLiteral("C_OptionEx2"), 3), false},
        {console::single(QStringLiteral("C_FlagBar1")), true},
        {console::single(QStringLiteral("C_FlagBar4")), false},
        {console::single(QStringLiteral("Check1")), true},
        {console::element(QStringLiteral("C_OptionEx3"), 0), false},
        {console::element(QStringLiteral("C_OptionEx3"), 1), false},
    };
    // The effect list ends up with eight entries: the four KTV ones first, then the four EFF ones,
    // which are built with 4 as the third argument.
    m.lists.music = console::numberedEntries(QStringLiteral("MUSIC"), 6, 0);
    m.lists.mic = console::numberedEntries(QStringLiteral("MIC"), 6, 0);
    m.lists.effect = console::numberedEntries(QStringLiteral("KTV"), 4, 0);
    const std::vector<console::ListEntry> eff = console::numberedEntries(QStringLiteral("EFF"), 4, 4);
    m.lists.effect.insert(m.lists.effect.end(), eff.begin(), eff.end());
    m.startPanel = largeStartPanel();
    m.window = largeWindowDesign();
    m.profile = largeProfileLayout();

    using console::PanelSetting;
    console::WholeSetDescription &w = m.wholeSet;
    w.readTotal = 360;
    w.uploadTotal = 365;
    w.syncTotal = 40;
    // The three orders differ, and each is kept as written: Upload leaves GroupMode out, and Sync
    // reads GroupMode before Fbx.
    w.readPanel = {PanelSetting::Mute, PanelSetting::Lock, PanelSetting::Ex, PanelSetting::Fbx,
                   PanelSetting::SaveMode, PanelSetting::GroupMode, PanelSetting::InputSelect};
    w.uploadPanel = {PanelSetting::Mute, PanelSetting::Lock, PanelSetting::Ex, PanelSetting::Fbx,
                     PanelSetting::SaveMode, PanelSetting::InputSelect};
    w.syncPanel = {PanelSetting::Mute, PanelSetting::Lock, PanelSetting::Ex, PanelSetting::SaveMode,
                   PanelSetting::GroupMode, PanelSetting::Fbx, PanelSetting::InputSelect};
    // The compact model's whole set does not set these three flags.
    w.syncReadsGroupKinds = true;
    w.syncResetsEffects = true;
    w.readRestoresLocked = true;
    w.notConnected = QStringLiteral("Is not connected to the target.");
    w.readError = QStringLiteral("An error occurred while reading data from target.");
    return m;
}

} // namespace

const console::ModelDescription &largeModel()
{
    // A function-local static: it is built on the first call, C++ runs that initialisation only
    // once even when first calls happen at the same time, and it lives until the program exits.
    static const console::ModelDescription model = build();
    return model;
}

} // namespace console_large
