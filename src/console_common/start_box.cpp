#include "console_common/start_box.h"

#include <QKeyEvent>
#include <QValidator>

namespace console {

namespace {

// Refuses an edit of the user's that would make the text longer than the
// limit; the program's setText is never validated.
class LengthLimit : public QValidator
{
public:
    LengthLimit(int limit, QObject *parent) : QValidator(parent), limit_(limit) {}
    State validate(QString &input, int &) const override
    {
        return input.size() <= limit_ ? Acceptable : Invalid;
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
    setValidator(characters > 0 ? new LengthLimit(characters, this) : nullptr);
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
