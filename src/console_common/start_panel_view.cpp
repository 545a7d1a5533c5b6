#include "console_common/start_panel_view.h"

#include "console_common/start_box.h"
#include "console_common/start_panel.h"
#include "console_common/start_spin.h"
#include "controls/bgr_colour.h"
#include "platform/twips.h"

#include <QLabel>

#include <algorithm>

namespace console {

namespace {

QRect pixels(int left, int top, int width, int height)
{
    return QRect(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top),
                 platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

} // namespace

StartPanelView::StartPanelView(StartPanel &panel, QWidget *parent)
    : QObject(parent), panel_(panel)
{
    const StartPanelDescription &d = panel.description();
    for (int i = 0; i < panel.count(); ++i) {
        if (!panel.exists(i))
            continue;
        // The n-th group box lies on channel n's mode box.
        const bool group = panel.role(i) == StartPanel::Role::Group;
        const auto g = std::find(d.groupSpins.begin(), d.groupSpins.end(), i);
        const int channel = group ? static_cast<int>(g - d.groupSpins.begin()) : panel.channelOf(i);
        const int row = group ? 2 : i % 3;
        const int top = channel >= 0 && channel < 3
                            ? d.channels[static_cast<size_t>(channel)].rowTops[static_cast<size_t>(row)]
                            : 0;

        auto *box = new StartBox(parent);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setBackColour(controls::bgrColour(d.boxBackColour));
        box->setGeometry(pixels(d.boxLeft, top, d.boxWidth, d.boxHeight));
        box->setReadOnly(panel.isLocked(i));
        if (!panel.isLocked(i))
            box->setTypingLimit(d.maxLength);
        box->keyFilter = [this, i](int code) { return panel_.keyPress(i, code); };
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &t) { panel_.setText(i, t); });
        boxes_[i] = box;

        auto *spin = new StartSpin(parent);
        spin->setObjectName(QStringLiteral("VScroll1_%1").arg(i));
        spin->setRange(0, panel.spinMaximum(i));
        spin->setGeometry(pixels(d.spinLeft, top, d.spinWidth, d.spinHeight));
        connect(spin, &QAbstractSlider::valueChanged, this, [this, i](int v) {
            if (writing_)
                return;
            if (!panel_.setSpinValue(i, v))
                showSpin(i);
        });
        spins_[i] = spin;

        showBox(i);
        showSpin(i);
        box->setVisible(!group);
        spin->setVisible(!group);
    }
    int n = 0;
    for (const LabelDesign &l : d.labels) {
        auto *label = new QLabel(l.caption, parent);
        label->setObjectName(l.control.name());
        label->setGeometry(pixels(l.left, l.top, l.width, l.height));
        labels_[n++] = label;
    }
    connect(&panel, &StartPanel::boxChanged, this, &StartPanelView::showBox);
    connect(&panel, &StartPanel::spinValueChanged, this, &StartPanelView::showSpin);
}

StartBox *StartPanelView::box(int i) const
{
    const auto it = boxes_.find(i);
    return it == boxes_.end() ? nullptr : it->second;
}

StartSpin *StartPanelView::spin(int i) const
{
    const auto it = spins_.find(i);
    return it == spins_.end() ? nullptr : it->second;
}

QLabel *StartPanelView::label(int n) const
{
    const auto it = labels_.find(n);
    return it == labels_.end() ? nullptr : it->second;
}

void StartPanelView::showBox(int i)
{
    StartBox *b = box(i);
    if (!b)
        return;
    // Only a different text is written, so the cursor stays where the user
    // typed.
    if (b->text() != panel_.text(i))
        b->setText(panel_.text(i));
    b->setRed(panel_.isRed(i));
}

void StartPanelView::showSpin(int i)
{
    StartSpin *s = spin(i);
    if (!s)
        return;
    const bool was = writing_;
    writing_ = true;
    s->setValue(panel_.spinValue(i));
    writing_ = was;
}

} // namespace console
