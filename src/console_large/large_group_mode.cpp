// Normal and group modes: the mode sent to the processor, the panels, lists
// and start boxes of each mode, and the group choice.
#include "console_large/main_frm_big.h"

#include "console_common/protocol.h"
#include "console_common/start_box.h"
#include "console_common/start_spin.h"
#include "controls/combo_box.h"
#include "platform/rounding.h"
#include "platform/twips.h"

#include <QCursor>
#include <QPointer>

namespace console_large {

void MainFrm_Big::SetMode(bool send)
{
    const QPointer<MainFrm_Big> alive(this);
    console::ConsoleTables &t = tables();
    t.SuppressSend = !send;
    if (send && engine().isConnected()) {
        const bool sent = engine().set(console::BlockGroupMode, 0, 0, t.GroupMode);
        if (!alive)
            return;
        if (!sent) {
            // The panels stay in the old mode; the next Sync applies the
            // processor's mode.
            t.SuppressSend = false;
            return;
        }
    }
    // Read again after the wait: a handler that ran inside it may have
    // changed the mode.
    const bool group = t.GroupMode != 0;
    picture(QStringLiteral("Picture7"))->setVisible(group);
    picture(QStringLiteral("Picture8"))->setVisible(!group);
    for (controls::C_ComboBox *list : {C_ComboBox1(), C_ComboBox2(), C_ComboBox3()})
        list->setVisible(!group);
    const std::vector<int> &groupBoxes = model().startPanel.groupSpins;
    for (int c = 0; c < 3 && c < static_cast<int>(groupBoxes.size()); ++c) {
        const int mode = 3 * c + 2;
        const int grp = groupBoxes[static_cast<size_t>(c)];
        Text1(mode)->setVisible(!group);
        VScroll1(mode)->setVisible(!group);
        Text1(grp)->setVisible(group);
        VScroll1(grp)->setVisible(group);
    }
    if (group) {
        SelectGroup(t.CurrentGroup, send);
    } else {
        presetListClick(MusicList, t.LastMusicIndex);
        if (!alive)
            return;
        presetListClick(MicList, t.LastMicIndex);
        if (!alive)
            return;
        C_ComboBox3()->setTopIndex(t.LastEffIndex);
        presetListClick(EffectList, t.LastEffIndex);
    }
    if (!alive)
        return;
    t.SuppressSend = false;
}

void MainFrm_Big::SelectGroup(int group, bool send)
{
    const console::GroupDescription &groups = model().groups;
    if (group < 0 || group >= groups.count)
        return;
    const QPointer<MainFrm_Big> alive(this);
    console::ConsoleTables &t = tables();
    const int music = groups.firstMusicPreset + group;
    const int mic = groups.firstMicPreset + group;
    const int eff = groups.firstEffPreset + group;

    setEnabled(false);
    t.CurrentGroup = static_cast<quint8>(group);
    t.CurrentMusicPreset = static_cast<quint8>(music);
    t.CurrentMicPreset = static_cast<quint8>(mic);
    t.CurrentEffPreset = static_cast<quint8>(eff);
    ShowEffectPage(); // pumps events
    if (!alive)
        return;
    ShowPresetValues();
    if (send && engine().isConnected()) {
        const bool pushed = pushPreset(MusicList, music) && pushPreset(MicList, mic)
                            && pushPreset(EffectList, eff);
        if (!alive)
            return;
        if (!pushed) {
            setEnabled(true);
            return;
        }
    }
    setEnabled(true);
    // The pointer where the cursor stands now, over the group strip.
    const QPoint px = picture(QStringLiteral("Picture7"))->mapFromGlobal(QCursor::pos());
    t.PanelPointer = QPoint(static_cast<int>(platform::roundHalfEven(platform::pixelsToTwipsX(px.x()))),
                            static_cast<int>(platform::roundHalfEven(platform::pixelsToTwipsY(px.y()))));
}

} // namespace console_large
