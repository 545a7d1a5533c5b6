#include "console_common/start_box.h"

#include "console_common/fitting_font.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace console {

namespace {

// Refuses an edit of the user's that would leave anything but digits, or
// more of them than the limit: a paste by the mouse or by Shift+Insert brings
// no character through the key filter. The program's setText is never
// validated.
class TypedDigits : public QValidator
{
public:
    TypedDigits(int limit, QObject *parent) : QValidator(parent), limit_(limit) {}
    State validate(QString &input, int &) const override
    {
        const bool digits = std::all_of(input.begin(), input.end(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits && input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

// Every colour group alike, so a disabled window shows the box unchanged.
void setAllGroups(QPalette &pal, QPalette::ColorRole role, const QColor &colour)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, role, colour);
}

} // namespace

StartBox::StartBox(QWidget *parent)
    : QLineEdit(parent), back_(palette().color(QPalette::Base))
{
    setAlignment(Qt::AlignCenter);
    applyColours();
}

void StartBox::setBackColour(const QColor &colour)
{
    back_ = colour;
    applyColours();
}

void StartBox::setRed(bool red)
{
    if (red_ == red)
        return;
    red_ = red;
    applyColours();
}

void StartBox::setTypingLimit(int characters)
{
    delete validator();
    setValidator(characters > 0 ? new TypedDigits(characters, this) : nullptr);
}

void StartBox::applyColours()
{
    QPalette pal = palette();
    setAllGroups(pal, QPalette::Text, red_ ? QColor(255, 0, 0) : QColor(0, 0, 0));
    setAllGroups(pal, QPalette::Base, back_);
    // The frame and the selection keep their active look too.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    setPalette(pal);
}

int StartBox::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents
        = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // A line edit keeps a margin of its own on each side, and scrolls a text
    // that leaves no room for the cursor beside it.
    constexpr int kOwnMargin = 2;
    constexpr int kCursor = 2;
    return contents.width() - 2 * kOwnMargin - kCursor;
}

QFont StartBox::fontFitting(const QStringList &texts) const
{
    const int room = textRoom();
    std::vector<std::pair<QString, int>> rooms;
    for (const QString &t : texts)
        rooms.emplace_back(t, room);
    return fittingFont(font(), rooms);
}

int StartBox::characterCode(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        // An editing key, although X11 gives it the text "\x7f".
        return -1;
    default:
        break;
    }
    // Ctrl with a letter gives its control character (Ctrl+V is 22), as the
    // text of such a key is not the same on every platform.
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A
        && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    return text.isEmpty() ? -1 : static_cast<int>(text.at(0).unicode());
}

void StartBox::keyPressEvent(QKeyEvent *event)
{
    const int code = characterCode(*event);
    if (code >= 0 && keyFilter && !keyFilter(code)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace console
