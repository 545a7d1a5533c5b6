#include "console_common/start_panel_view.h"

#include "console_common/fitting_font.h"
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
    // The labels' boxes reach over the text boxes beside them: made first,
    // they lie beneath, so every visible pixel of a box takes its own clicks.
    // Of a label beside the boxes only what ends before them shows: all the
    // labels take the size in which each caption shows whole.
    std::vector<std::pair<QString, int>> rooms;
    int n = 0;
    for (const LabelDesign &l : d.labels) {
        auto *label = new QLabel(l.caption, parent);
        label->setObjectName(l.control.name());
        label->setGeometry(pixels(l.left, l.top, l.width, l.height));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, controls::bgrColour(d.labelColour));
        label->setPalette(pal);
        labels_[n++] = label;
        const bool besideBox = l.left < d.boxLeft && l.left + l.width > d.boxLeft;
        constexpr int kGap = 2;
        rooms.emplace_back(l.caption, besideBox ? platform::twipsToPixelsX(d.boxLeft - l.left) - kGap
                                                : label->width());
    }
    for (const auto &[k, label] : labels_)
        label->setFont(fittingFont(label->font(), rooms));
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
    // One size for every box, in which each caption and a number of as many
    // digits as may be typed show whole. The boxes are alike: one measures.
    QStringList texts{QString(d.maxLength, QLatin1Char('0'))};
    for (const auto &[i, box] : boxes_) {
        if (panel.isLocked(i)) {
            for (int v = 0; v <= panel.spinMaximum(i); ++v)
                texts << panel.caption(i, v);
        }
    }
    if (!boxes_.empty()) {
        const QFont boxFont = boxes_.begin()->second->fontFitting(texts);
        for (const auto &[i, box] : boxes_)
            box->setFont(boxFont);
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
