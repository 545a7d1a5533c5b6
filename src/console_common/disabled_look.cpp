#include "console_common/disabled_look.h"

#include "console_common/picture_box.h"
#include "controls/custom_control.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace console {

namespace {

bool disabledLooksActive(const QPalette &pal)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        if (pal.color(QPalette::Disabled, r) != pal.color(QPalette::Active, r))
            return false;
    }
    return true;
}

// Its drawing ignores the enabled state apart from the palette's colours.
bool drawsAlike(const QWidget *w, const QWidget *root)
{
    if (w == root || qobject_cast<const controls::CustomControl *>(w) || qobject_cast<const PictureBox *>(w))
        return true;
    // A label greys a picture it shows whatever its palette says.
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->metaObject() == &QLabel::staticMetaObject && label->pixmap().isNull() && !label->movie();
    return false;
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
        return drawsAlike(w, root_) && disabledLooksActive(w->palette());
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
        if (drawsAlike(w, root))
            w->installEventFilter(filter);
    }
}

} // namespace console
