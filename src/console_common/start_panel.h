#pragma once

#include "console_common/model_description.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace console {

// The start settings panel's rules, window-free: the text boxes Text1(i) and
// the spins VScroll1(i) of a console, by the index of the design. Per channel
// c the boxes 3c (Min), 3c + 1 (Max) and 3c + 2 (Mode); on the large model
// the group boxes 9, 12 and 15. The spins hold the settings; the boxes show
// them and take typed Min and Max numbers.
//
// Changes are reported by boxChanged and spinValueChanged, so that the
// widgets follow. The channels' volume faders belong to the window: the
// panel reads and lowers them through volumeValue and setVolumeValue.
class StartPanel : public QObject
{
    Q_OBJECT
public:
    enum class Role { None, Min, Max, Mode, Group };

    explicit StartPanel(const StartPanelDescription &description, QObject *parent = nullptr);

    const StartPanelDescription &description() const { return description_; }
    // Indices run 0..count() - 1; some of them may name no box.
    int count() const { return static_cast<int>(boxes_.size()); }
    Role role(int i) const;
    bool exists(int i) const { return role(i) != Role::None; }
    // Mode and group boxes take no typing.
    bool isLocked(int i) const { return role(i) == Role::Mode || role(i) == Role::Group; }
    int channelOf(int i) const; // -1 for a group box

    QString text(int i) const;
    bool isRed(int i) const;
    int spinValue(int i) const;
    int spinMaximum(int i) const;

    // The text of box i, by the user or by the program: any change turns it red.
    void setText(int i, const QString &text);
    // The program's spin write. A value outside the spin's range is refused
    // (false) and changes nothing; a standard scroll bar would clamp it. A
    // different value runs the spin's change handling, as the user's arrows do.
    bool setSpinValue(int i, int value);
    // The spin's change handling (Min <= Max kept by moving the spin that
    // moved, the box rewritten, the group spins kept equal, the box black).
    // Callers that set a spin run it themselves afterwards.
    void spinChange(int i);
    // Takes the typed text of a Min or Max box into its spin, each compared
    // with the other box's number at this moment; a Max commit lowers the
    // channel's volume fader to the Max. False when the text cannot become
    // the spin's value: no number, or above the range. Other boxes: true.
    bool CommitStartBox(int i);
    // A key typed in box i, by its character code. Enter commits (an empty
    // Min or Max box gets its spin's value back first, a number above the
    // range becomes the range's top) and turns the box black. Only the digits
    // go on to the box (true); every other character is discarded, Enter and
    // Backspace included. Keys without a character never come here.
    bool keyPress(int i, int charCode);

    // "The number in box i": the box's number, or its spin's value (its last
    // committed number) when the box holds no number. Every reader of a Min
    // or Max box goes through here.
    int numberIn(int i) const;
    // A box's text as a number: ASCII digits only; otherwise none.
    static std::optional<int> numberInText(const QString &text);

    // The caption of a mode or group box for spin value v.
    QString caption(int i, int v) const;

    // The panel's part of the reset: the Min defaults committed, then per
    // channel the Max default committed and the mode spin 0 with its change
    // handling, the start group 0, then each volume fader at its Min. It
    // cannot fail: every reader of a box without a number takes the spin.
    void LoadDefaults();

    // The channels' volume faders (the window's).
    std::function<int(int channel)> volumeValue;
    std::function<void(int channel, int value)> setVolumeValue;

signals:
    void boxChanged(int i);        // text or colour
    void spinValueChanged(int i);

private:
    struct Box
    {
        Role role = Role::None;
        int channel = -1;
        QString text;
        bool red = false;
        int spin = 0;
        int spinMax = 0;
    };

    Box *box(int i);
    const Box *box(int i) const;
    void setRed(int i, bool red);
    bool takeIntoSpin(int i);
    QString numberText(int i) const;
    void limitVolume(int channel, int limit);

    StartPanelDescription description_;
    std::vector<Box> boxes_;
};

} // namespace console
