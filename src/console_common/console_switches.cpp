// Switches and selectors whose state lives only in their controls: MUTE,
// LOCK and reset all, the input selector, the key shift with its return
// timer, and the EX and FBX switches.

#include "console_common/console_window.h"

#include "console_common/protocol.h"
#include "controls/flag_bar.h"
#include "controls/option_button_ex.h"
#include "platform/prompter.h"
#include "platform/services.h"

#include <QPointer>

namespace console {

void ConsoleWindow::connectSwitches()
{
    for (int i = 0; C_OptionEx3(i); ++i)
        connect(C_OptionEx3(i), &controls::C_OptionEx::Click, this, [this, i] { onOptionEx3Click(i); });
    for (int i = 0; C_OptionEx2(i); ++i)
        connect(C_OptionEx2(i), &controls::C_OptionEx::Click, this, [this, i] { onInputClick(i); });
    for (int i = 0; C_OptionEx1(i); ++i)
        connect(C_OptionEx1(i), &controls::C_OptionEx::Click, this, [this, i] { onKeyShiftClick(i); });
    const std::pair<controls::C_FlagBar *, int> switches[] = {{C_FlagBar1(), BlockEx},
                                                              {C_FlagBar4(), BlockFbx}};
    for (const auto &[flag, block] : switches) {
        if (flag)
            connect(flag, &controls::C_FlagBar::Click, this, [this, f = flag, b = block] { onOnOffSwitch(f, b); });
    }
    connect(&timer1_, &platform::WindowTimer::tick, this, [this] {
        timer1_.setEnabled(false);
        resetKeyShift();
    });
}

void ConsoleWindow::onOptionEx3Click(int i)
{
    const bool reset = i == 2;
    if (!reset && !engine_->isConnected()) {
        platform::prompter().warning(model_.window.notAvailableWarning);
        return;
    }
    const QPointer<ConsoleWindow> alive(this);
    controls::C_OptionEx *button = C_OptionEx3(i);
    button->setValue(!button->value());
    const bool on = button->value();
    if (reset) {
        // The defaults lay the effect page out again, which pumps events,
        // and so does the box: the window may have gone meanwhile.
        LoadDefaults(false);
        if (!alive)
            return;
        platform::prompter().warning(model_.window.resetDoneMessage);
        if (!alive)
            return;
        button->setValue(false);
    }
    if (!engine_->isConnected())
        return;

    // MUTE and LOCK refuse all input while their frame is on its way.
    setEnabled(false);
    if (i == 0)
        engine_->set(BlockMute, 0, 0, on ? 1 : 0, true);
    else if (i == 1)
        engine_->set(BlockLock, 0, 0, on ? 1 : 0);
    if (alive)
        setEnabled(true);
}

void ConsoleWindow::onInputClick(int i)
{
    for (int e = 0; C_OptionEx2(e); ++e)
        C_OptionEx2(e)->setValue(false);
    C_OptionEx2(i)->setValue(true);
    if (engine_->isConnected())
        engine_->set(BlockInputSelect, 0, 0, static_cast<quint8>(i));
}

void ConsoleWindow::onKeyShiftClick(int i)
{
    for (int e = 0; C_OptionEx1(e); ++e)
        C_OptionEx1(e)->setValue(false);
    C_OptionEx1(i)->setValue(true);
    if (!engine_->isConnected()) {
        timer1_.setEnabled(true);
        return;
    }
    const QPointer<ConsoleWindow> alive(this);
    const std::optional<quint8> answer = engine_->setKeyShift(static_cast<quint8>(i));
    // No answer: the link was dropped and the selector stays where it was put.
    if (!alive || !answer)
        return;
    if (*answer != AckByte)
        timer1_.setEnabled(true);
}

void ConsoleWindow::onOnOffSwitch(controls::C_FlagBar *flag, int block)
{
    if (engine_->isConnected())
        engine_->set(block, 0, 0, flag->value() ? 1 : 0);
}

} // namespace console
