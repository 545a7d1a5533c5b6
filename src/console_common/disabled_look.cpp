#include "console_common/disabled_look.h"

#include "console_common/picture_box.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace console {

namespace {

bool sameInBothGroups(const QPalette &pal, QPalette::ColorRole role)
{
    return pal.color(QPalette::Disabled, role) == pal.color(QPalette::Active, role);
}

// The window and the picture boxes draw in colours of their own, never from
// the palette or the enabled state. (So do the custom controls, which skip
// that repaint themselves and must still hear of the change.)
bool drawsOwnColours(const QWidget *w, const QWidget *root)
{
    return w == root || qobject_cast<const PictureBox *>(w);
}

// A text label draws in its palette's colours for the state it is in; a
// label greys a picture it shows whatever its palette says.
bool isTextLabel(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    return label && label->metaObject() == &QLabel::staticMetaObject && label->pixmap().isNull()
           && !label->movie();
}

bool looksAlike(const QWidget *w, const QWidget *root)
{
    if (drawsOwnColours(w, root))
        return true;
    const QPalette &pal = w->palette();
    return isTextLabel(w) && sameInBothGroups(pal, w->foregroundRole())
           && sameInBothGroups(pal, w->backgroundRole());
}

class SteadyLookFilter : public QObject
{
public:
    explicit SteadyLookFilter(QWidget *root) : QObject(root), root_(root) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::EnabledChange)
            return false;
        const auto *w = static_cast<const QWidget *>(watched);
        // Swallowed, the change only skips QWidget's update(): the state
        // itself is already set when the event comes.
        return looksAlike(w, root_);
    }

private:
    const QWidget *root_;
};

} // namespace

void keepLookWhenDisabled(QWidget *widget)
{
    QPalette pal = widget->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setColor(QPalette::Disabled, r, pal.color(QPalette::Active, r));
    }
    widget->setPalette(pal);
}

void skipSteadyRepaints(QWidget *root)
{
    auto *filter = new SteadyLookFilter(root);
    root->installEventFilter(filter);
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (drawsOwnColours(w, root) || isTextLabel(w))
            w->installEventFilter(filter);
    }
}

} // namespace console
