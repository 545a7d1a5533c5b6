// Building a console window's controls from its design.
#include "console_common/console_window.h"

#include "console_common/disabled_look.h"
#include "console_common/picture_box.h"
#include "controls/bgr_colour.h"
#include "controls/c_scroll_bar.h"
#include "controls/combo_box.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button.h"
#include "controls/option_button_ex.h"
#include "controls/progress_bar.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace console {

namespace {

// Only the size can be given in pixels; the position is always converted from twips, so a design
// with sizeInPixels and width 120 stays 120 pixels wide while its left edge is still scaled.
QRect pixels(const ControlDesign &d)
{
    const int w = d.sizeInPixels ? d.width : platform::twipsToPixelsX(d.width);
    const int h = d.sizeInPixels ? d.height : platform::twipsToPixelsY(d.height);
    return QRect(platform::twipsToPixelsX(d.left), platform::twipsToPixelsY(d.top), w, h);
}

void setForeColour(QWidget *w, quint32 bgr)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, controls::bgrColour(bgr));
    w->setPalette(pal);
}

// Auto-fill makes the widget paint its Window colour; without it the palette change would not show
// on plain widgets such as labels.
void setBackColour(QWidget *w, quint32 bgr)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, controls::bgrColour(bgr));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// Builds every design control, keyed by design name in controls_, in three passes: frames, then
// the rest, then the header strips' titles and stacking. Each later pass relies on the controls an
// earlier one put in the map.
void ConsoleWindow::createControls()
{
    const WindowDesign &design = model_.window;
    // Frames first: they hold some of the others.
    for (const ControlDesign &d : design.controls) {
        // Frames are always parented to the window itself.
        if (d.kind == ControlKind::Frame)
            controls_[d.control.name()] = createControl(d, this);
    }
    for (const ControlDesign &d : design.controls) {
        if (d.kind == ControlKind::Frame)
            continue;
        // A control naming a frame that was not created falls back to the window as its parent.
        QWidget *parent = d.frame.isEmpty() ? static_cast<QWidget *>(this) : control(single(d.frame));
        QWidget *w = createControl(d, parent ? parent : this);
        // A picture sized in pixels is a side panel, part of the background:
        // every other control lies over it.
        if (d.kind == ControlKind::Picture && d.sizeInPixels)
            w->lower();
        // The key matches the widget's object name set in createControl, so control() finds it
        // again; a repeated design name replaces the earlier map entry.
        controls_[d.control.name()] = w;
    }
    // Header strips lie over the faders below them, whichever was made first.
    for (const HeaderStrip &s : design.strips) {
        // Strip names that do not resolve to a PictureBox are skipped.
        if (auto *p = qobject_cast<PictureBox *>(control(single(s.name)))) {
            p->setTitles(s.titles);
            p->raise();
        }
    }
}

// Every kind makes one widget. The shared steps follow in a fixed order: name, geometry from the
// design, kind-specific settings, and visibility last.
QWidget *ConsoleWindow::createControl(const ControlDesign &d, QWidget *parent)
{
    QWidget *w = nullptr;
    switch (d.kind) {
    case ControlKind::Label: {
        auto *l = new QLabel(d.caption, parent);
        if (d.centred)
            l->setAlignment(Qt::AlignCenter);
        w = l;
        break;
    }
    case ControlKind::ComboBox:
        w = new controls::C_ComboBox(parent);
        break;
    case ControlKind::Option:
        w = new controls::C_Option(parent);
        break;
    case ControlKind::OptionEx:
        w = new controls::C_OptionEx(parent);
        break;
    case ControlKind::Frame: {
        auto *f = new QFrame(parent);
        f->setFrameShape(d.borderless ? QFrame::NoFrame : QFrame::Box);
        w = f;
        break;
    }
    case ControlKind::Fader:
        w = new controls::C_ScrollBar(parent);
        break;
    case ControlKind::FlagBar:
        w = new controls::C_FlagBar(parent);
        break;
    case ControlKind::Picture:
        w = new PictureBox(parent);
        break;
    case ControlKind::Button:
        w = new controls::C_Button(parent);
        break;
    case ControlKind::ProgressBar:
        w = new controls::C_ProgressBar(parent);
        break;
    case ControlKind::TextBox:
        w = new QLineEdit(parent);
        break;
    }
    w->setObjectName(d.control.name());
    w->setGeometry(pixels(d));
    applySettings(d, w);
    w->setVisible(d.visible);
    return w;
}

void ConsoleWindow::applySettings(const ControlDesign &d, QWidget *w)
{
    if (d.foreColour)
        setForeColour(w, *d.foreColour);
    // A transparent control ignores any back colour, so its parent's background shows through.
    if (d.backColour && !d.transparent)
        setBackColour(w, *d.backColour);

    // Faders take the window-wide tall setting. Their tag, title, range, tip type and the three
    // scale texts come from the parameter matched to the control's name; a fader with no matching
    // parameter keeps only the general settings.
    if (auto *f = qobject_cast<controls::C_ScrollBar *>(w)) {
        f->setShowSize(model_.window.tallFaders);
        f->setValueGlobal(false);
        f->setControlEnabled(true);
        if (const ParamSpec *p = findParam(model_, d.control)) {
            f->setTag(p->tag);
            f->setTitle(p->title);
            f->setMaxValue(p->maxValue);
            f->setValueTipType(p->tipType);
            f->setText1(p->scale.top);
            f->setText2(p->scale.middle);
            f->setText3(p->scale.bottom);
        }
    } else if (auto *s = qobject_cast<controls::C_FlagBar *>(w)) {
        // A flag bar's tag also comes from its matching parameter, and its inversion is set only
        // when the design gives one.
        if (const ParamSpec *p = findParam(model_, d.control))
            s->setTag(p->tag);
        if (d.valueInvert)
            s->setValueInvert(*d.valueInvert);
    } else if (auto *o = qobject_cast<controls::C_Option *>(w)) {
        o->setCaption(d.caption);
        if (d.value)
            o->setValue(*d.value);
    } else if (auto *x = qobject_cast<controls::C_OptionEx *>(w)) {
        // The design's index is narrowed to eight bits, so the stored value is taken modulo 256.
        if (d.buttonIndex)
            x->setButtonIndex(static_cast<quint8>(*d.buttonIndex));
        if (d.value)
            x->setValue(*d.value);
    } else if (auto *b = qobject_cast<controls::C_Button *>(w)) {
        if (d.buttonIndex)
            b->setButtonIndex(static_cast<quint8>(*d.buttonIndex));
        b->setCaption(d.caption);
    } else if (auto *c = qobject_cast<controls::C_ComboBox *>(w)) {
        // The combo box's show size is changed only when the design states one.
        if (d.showSize)
            c->setShowSize(*d.showSize);
    }

    // Standard widgets would turn grey while the window is disabled.
    if (qobject_cast<QLabel *>(w) || qobject_cast<QFrame *>(w) || qobject_cast<QLineEdit *>(w)
        || qobject_cast<PictureBox *>(w))
        keepLookWhenDisabled(w);
}

} // namespace console
