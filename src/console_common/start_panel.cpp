/*
 * Keeps the start panel's boxes in one vector indexed like the design, each box holding its role,
 * text, colour and spin. Every change goes through setText, setRed or setSpinValue, which emit
 * boxChanged or spinValueChanged only when something differs. A spin change runs spinChange, which
 * keeps Min at or below Max, rewrites the caption and turns the box black. Typed text reaches a
 * spin only through keyPress and CommitStartBox, and LoadDefaults replays those same steps in a
 * fixed order.
 */
#include "console_common/start_panel.h"

#include <algorithm>

namespace console {

namespace {

// Carriage return, the character code an Enter key press reports.
constexpr int kEnter = 13;
// Far above any spin's range, so a long run of digits stays a number
// without overflowing.
constexpr int kNumberCeiling = 1000000;

} // namespace

StartPanel::StartPanel(const StartPanelDescription &description, QObject *parent)
    : QObject(parent), description_(description)
{
    // Three slots per channel, widened so every group index fits; for example 3 channels give 9,
    // and group spins 9, 12 and 15 raise it to 16, leaving 10, 11, 13 and 14 as Role::None.
    int count = 3 * static_cast<int>(description.channels.size());
    for (const int g : description.groupSpins)
        count = std::max(count, g + 1);
    boxes_.resize(static_cast<size_t>(count));

    for (int c = 0; c < static_cast<int>(description.channels.size()); ++c) {
        Box &min = boxes_[static_cast<size_t>(3 * c)];
        min.role = Role::Min;
        min.channel = c;
        // Min starts at 0, matching the default spin value 0.
        min.text = QStringLiteral("0");
        min.spinMax = description.volumeMax;

        Box &max = boxes_[static_cast<size_t>(3 * c + 1)];
        max.role = Role::Max;
        max.channel = c;
        max.spin = description.designMax;
        max.text = QString::number(max.spin);
        max.spinMax = description.volumeMax;

        Box &mode = boxes_[static_cast<size_t>(3 * c + 2)];
        mode.role = Role::Mode;
        mode.channel = c;
        mode.spinMax = description.channels[static_cast<size_t>(c)].modeMax;
    }
    // Group boxes keep channel -1 and take the shared group range.
    for (const int g : description.groupSpins) {
        Box &group = boxes_[static_cast<size_t>(g)];
        group.role = Role::Group;
        group.spinMax = description.groupMax;
    }
    // The locked boxes' design texts show their spins' first value.
    for (int i = 0; i < count; ++i) {
        // Runs after both loops because caption needs the roles; the text is written directly, so
        // these boxes start black and no signal is sent.
        if (isLocked(i))
            boxes_[static_cast<size_t>(i)].text = caption(i, 0);
    }
}

StartPanel::Box *StartPanel::box(int i)
{
    // Every accessor relies on this null for out-of-range or empty indices, so they all return
    // neutral values instead.
    if (i < 0 || i >= count() || boxes_[static_cast<size_t>(i)].role == Role::None)
        return nullptr;
    return &boxes_[static_cast<size_t>(i)];
}

const StartPanel::Box *StartPanel::box(int i) const
{
    return const_cast<StartPanel *>(this)->box(i);
}

StartPanel::Role StartPanel::role(int i) const
{
    const Box *b = box(i);
    return b ? b->role : Role::None;
}

int StartPanel::channelOf(int i) const
{
    const Box *b = box(i);
    return b ? b->channel : -1;
}

QString StartPanel::text(int i) const
{
    const Box *b = box(i);
    return b ? b->text : QString();
}

bool StartPanel::isRed(int i) const
{
    const Box *b = box(i);
    return b && b->red;
}

int StartPanel::spinValue(int i) const
{
    const Box *b = box(i);
    return b ? b->spin : 0;
}

int StartPanel::spinMaximum(int i) const
{
    const Box *b = box(i);
    return b ? b->spinMax : 0;
}

QString StartPanel::caption(int i, int v) const
{
    const Box *b = box(i);
    if (!b)
        return QString();
    if (b->role == Role::Group)
        return description_.groupPrefix + QString::number(v + 1);
    if (b->role != Role::Mode)
        return QString::number(v);
    // The last rule that has begun by v names the caption.
    const CaptionRule *rule = nullptr;
    // Rules are scanned in order, and the last one whose from is reached wins. With rules from 0
    // and from 4, v = 5 gives the second prefix followed by 2. With no rule, v = 5 gives 6.
    for (const CaptionRule &r : description_.channels[static_cast<size_t>(b->channel)].modeCaption) {
        if (v >= r.from)
            rule = &r;
    }
    return rule ? rule->prefix + QString::number(v - rule->from + 1) : QString::number(v + 1);
}

void StartPanel::setText(int i, const QString &text)
{
    Box *b = box(i);
    // Writing the same text sends no signal and leaves the colour as it is.
    if (!b || b->text == text)
        return;
    b->text = text;
    b->red = true;
    emit boxChanged(i);
}

void StartPanel::setRed(int i, bool red)
{
    Box *b = box(i);
    if (!b || b->red == red)
        return;
    b->red = red;
    emit boxChanged(i);
}

bool StartPanel::setSpinValue(int i, int value)
{
    Box *b = box(i);
    if (!b || value < 0 || value > b->spinMax)
        return false;
    if (b->spin != value) {
        b->spin = value;
        // Signalled before spinChange, which may move this same spin again.
        emit spinValueChanged(i);
        spinChange(i);
    }
    return true;
}

void StartPanel::spinChange(int i)
{
    Box *b = box(i);
    if (!b)
        return;
    switch (b->role) {
    case Role::Min:
        // Setting the Min spin to the Max's value re-enters spinChange for i. That inner call
        // finds the two equal, so it writes the text and turns the box black, and the outer steps
        // then change nothing.
        if (spinValue(i + 1) < b->spin)
            setSpinValue(i, spinValue(i + 1));
        setText(i, QString::number(spinValue(i)));
        break;
    case Role::Max:
        if (b->spin < spinValue(i - 1))
            setSpinValue(i, spinValue(i - 1));
        setText(i, QString::number(spinValue(i)));
        break;
    case Role::Mode:
        setText(i, caption(i, b->spin));
        break;
    case Role::Group: {
        // Each group spin set to v runs its own spinChange, which sets all of them to v again. The
        // recursion stops because the values are then equal.
        const int v = b->spin;
        setText(i, caption(i, v));
        for (const int g : description_.groupSpins)
            setSpinValue(g, v);
        break;
    }
    case Role::None:
        return;
    }
    // Undoes the red that setText just gave the rewritten text.
    setRed(i, false);
}

std::optional<int> StartPanel::numberInText(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        // Clamping at each digit keeps value * 10 + 9 within int. For example, "99999999" gives
        // 1000000, which no spin accepts.
        value = std::min(value * 10 + (ch.unicode() - '0'), kNumberCeiling);
    }
    return value;
}

int StartPanel::numberIn(int i) const
{
    return numberInText(text(i)).value_or(spinValue(i));
}

QString StartPanel::numberText(int i) const
{
    // A numeric text is returned as typed, so "007" stays "007".
    return numberInText(text(i)) ? text(i) : QString::number(spinValue(i));
}

bool StartPanel::takeIntoSpin(int i)
{
    const std::optional<int> n = numberInText(text(i));
    // On failure the text is left as it is and stays red.
    return n && setSpinValue(i, *n);
}

void StartPanel::limitVolume(int channel, int limit)
{
    // The fader is only ever lowered, and nothing happens unless both callbacks are set.
    if (volumeValue && setVolumeValue && limit < volumeValue(channel))
        setVolumeValue(channel, limit);
}

bool StartPanel::CommitStartBox(int i)
{
    switch (role(i)) {
    case Role::Min: {
        // Against the Max box as it reads now, typed or not.
        const std::optional<int> own = numberInText(text(i));
        // For example, Min typed as 50 while Max reads 30 rewrites Min to Max's text, 30. A Max
        // box holding no number counts as its spin value.
        if (own && *own > numberIn(i + 1))
            setText(i, numberText(i + 1));
        return takeIntoSpin(i);
    }
    case Role::Max: {
        const std::optional<int> own = numberInText(text(i));
        if (own && *own < numberIn(i - 1))
            setText(i, numberText(i - 1));
        if (!takeIntoSpin(i))
            return false;
        // After a successful take, numberIn(i) is the committed number.
        limitVolume(channelOf(i), numberIn(i));
        return true;
    }
    default:
        return true;
    }
}

bool StartPanel::keyPress(int i, int charCode)
{
    if (charCode == kEnter) {
        const Role r = role(i);
        if (r == Role::Min || r == Role::Max) {
            const std::optional<int> n = numberInText(text(i));
            // With a spin maximum of 100, an empty box gets the spin's value back and a typed 250
            // becomes "100".
            if (!n)
                setText(i, QString::number(spinValue(i)));
            else if (*n > spinMaximum(i))
                setText(i, QString::number(spinMaximum(i)));
        }
        // A text the spin could not take stays red: the spin does not have it.
        if (CommitStartBox(i))
            setRed(i, false);
        // Enter never reaches the box as a character.
        return false;
    }
    return charCode >= '0' && charCode <= '9';
}

void StartPanel::LoadDefaults()
{
    const int channels = static_cast<int>(description_.channels.size());
    // All Min boxes are committed first, so each Max commit below compares against the new Min.
    for (int c = 0; c < channels; ++c) {
        setText(3 * c, description_.channels[static_cast<size_t>(c)].defaultMin);
        CommitStartBox(3 * c);
    }
    for (int c = 0; c < channels; ++c) {
        setText(3 * c + 1, description_.defaultMax);
        CommitStartBox(3 * c + 1);
        setSpinValue(3 * c + 2, 0);
        // Run even when setSpinValue changed nothing, so the caption is rewritten and turned black
        // in every case.
        spinChange(3 * c + 2);
    }
    if (!description_.groupSpins.empty()) {
        const int g = description_.groupSpins.front();
        setSpinValue(g, 0);
        // Only the first group spin is set; its change handling sets the others.
        spinChange(g);
    }
    if (setVolumeValue) {
        for (int c = 0; c < channels; ++c)
            setVolumeValue(c, numberIn(3 * c));
    }
}

} // namespace console
