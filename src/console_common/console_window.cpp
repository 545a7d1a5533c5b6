/*
 * Builds the console window and writes into its controls what the shared console logic computes:
 * ConsoleTables and the page-layout functions decide values and placements, and these methods
 * apply them to controls found by name. The constructor fixes size and look, creates the controls
 * and the start panel view, then creates the LinkEngine with the window as its view and wires the
 * editing and whole-set handlers. runLoad must follow to fill addresses, lay out the pages, fill
 * the lists, load defaults and start the link. Several steps pump events, so callers guard with a
 * QPointer.
 */
#include "console_common/console_window.h"

#include "console_common/disabled_look.h"
#include "console_common/picture_box.h"
#include "console_common/start_box.h"
#include "console_common/start_panel_view.h"
#include "console_common/start_spin.h"
#include "controls/c_scroll_bar.h"
#include "controls/combo_box.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button.h"
#include "controls/option_button_ex.h"
#include "controls/progress_bar.h"
#include "link/comm_log.h"
#include "link/console_windows.h"
#include "link/rs232_port.h"
#include "platform/event_pump.h"
#include "platform/prompter.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>

namespace console {

// The caller keeps ownership of the port, which must outlive the window; ownPort_ stays empty.
ConsoleWindow::ConsoleWindow(const ModelDescription &model, const LinkModel &linkModel,
                             comm::RS232Port &port, QWidget *parent)
    : ConsoleWindow(model, linkModel, std::unique_ptr<comm::RS232Port>(), &port, parent)
{
}

// The window owns the port, and port_ refers to it.
ConsoleWindow::ConsoleWindow(const ModelDescription &model, const LinkModel &linkModel,
                             std::unique_ptr<comm::RS232Port> ownPort, QWidget *parent)
    : ConsoleWindow(model, linkModel, std::move(ownPort), nullptr, parent)
{
}

// port_ refers to the borrowed port when one is given, otherwise to the owned one.
ConsoleWindow::ConsoleWindow(const ModelDescription &model, const LinkModel &linkModel,
                             std::unique_ptr<comm::RS232Port> ownPort, comm::RS232Port *port,
                             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , model_(model)
    , ownPort_(std::move(ownPort))
    , port_(port ? *port : *ownPort_)
    , tables_(model)
    , startPanel_(model.startPanel)
{
    setWindowTitle(model.window.caption);
    // The client size is given in twips and converted to pixels; a fixed size keeps the user from
    // resizing.
    setFixedSize(platform::twipsToPixelsX(model.window.clientWidth),
                 platform::twipsToPixelsY(model.window.clientHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    keepLookWhenDisabled(this);
    // Moves over the background reset the image buttons' looks.
    setMouseTracking(true);

    createControls();
    startPanelView_ = new StartPanelView(startPanel_, this);
    // The start panel reads and writes the volume faders through these callbacks; a channel
    // without a fader reads 0, and writes to it are dropped.
    startPanel_.volumeValue = [this](int c) {
        const controls::C_ScrollBar *f = C_ScrollBar4(c);
        return f ? f->value() : 0;
    };
    startPanel_.setVolumeValue = [this](int c, int v) {
        if (controls::C_ScrollBar *f = C_ScrollBar4(c))
            f->setValue(v);
    };

    for (int i = 0; i < 2; ++i) {
        if (controls::C_Option *tab = C_Option1(i))
            connect(tab, &controls::C_Option::Click, this, [this, i] { onTab(i); });
    }

    // The engine is created only after the controls, and connectWholeSet needs it because it
    // installs the engine's sync callback.
    engine_ = std::make_unique<LinkEngine>(linkModel, port_, *this, this);
    connectEditing();
    connectWholeSet();
    // Operations disable and enable the window many times; the look stays.
    skipSteadyRepaints(this);
    // Keys are seen before the control that has the focus, which may swallow them.
    qApp->installEventFilter(this);
}

ConsoleWindow::~ConsoleWindow()
{
    // The filter goes first so that no key reaches the window while it is being destroyed.
    qApp->removeEventFilter(this);
    engine_->shutDown();
    // The engine and the controls go before a port the window owns.
    engine_.reset();
}

QWidget *ConsoleWindow::control(const ControlRef &ref) const
{
    // Null when the window made no control of that name; every typed accessor passes this on, so
    // callers test for null.
    const auto it = controls_.find(ref.name());
    return it == controls_.end() ? nullptr : it->second;
}

controls::C_ScrollBar *ConsoleWindow::fader(const char *array, int i) const
{
    return controlAs<controls::C_ScrollBar>(element(QString::fromLatin1(array), i));
}

controls::C_FlagBar *ConsoleWindow::flagBar(const char *name) const
{
    return controlAs<controls::C_FlagBar>(single(QString::fromLatin1(name)));
}

controls::C_OptionEx *ConsoleWindow::optionEx(const char *array, int i) const
{
    return controlAs<controls::C_OptionEx>(ControlRef{QString::fromLatin1(array), i});
}

controls::C_ComboBox *ConsoleWindow::comboBox(const char *name) const
{
    return controlAs<controls::C_ComboBox>(single(QString::fromLatin1(name)));
}

controls::C_Option *ConsoleWindow::C_Option1(int i) const
{
    return controlAs<controls::C_Option>(element(QStringLiteral("C_Option1"), i));
}

controls::C_Button *ConsoleWindow::C_Button1(int i) const
{
    return controlAs<controls::C_Button>(element(QStringLiteral("C_Button1"), i));
}

int ConsoleWindow::C_Button1Count() const
{
    int n = 0;
    // Counts consecutive elements from 0; the first gap ends the count.
    while (C_Button1(n))
        ++n;
    return n;
}

controls::C_ProgressBar *ConsoleWindow::C_ProgressBar1() const
{
    return controlAs<controls::C_ProgressBar>(single(QStringLiteral("C_ProgressBar1")));
}

QLabel *ConsoleWindow::label(const char *name) const
{
    return controlAs<QLabel>(single(QString::fromLatin1(name)));
}

QFrame *ConsoleWindow::frame(const char *name) const
{
    return controlAs<QFrame>(single(QString::fromLatin1(name)));
}

QLineEdit *ConsoleWindow::headerBox(const QString &name) const
{
    return controlAs<QLineEdit>(single(name));
}

QWidget *ConsoleWindow::picture(const QString &name) const
{
    return controlAs<PictureBox>(single(name));
}

StartBox *ConsoleWindow::Text1(int i) const
{
    // The start boxes and spins come from the view, not from the named controls.
    return startPanelView_->box(i);
}

StartSpin *ConsoleWindow::VScroll1(int i) const
{
    return startPanelView_->spin(i);
}

// ---- pages and values

void ConsoleWindow::applyLayout(const PageLayout &layout)
{
    // Hidden controls are handled before shown ones, so a control in both lists ends up shown.
    // Hidden faders also take hiddenEnabled when the layout sets it.
    for (const ControlRef &ref : layout.hidden) {
        QWidget *w = control(ref);
        if (!w)
            continue;
        w->hide();
        if (layout.hiddenEnabled) {
            if (auto *f = qobject_cast<controls::C_ScrollBar *>(w))
                f->setControlEnabled(*layout.hiddenEnabled);
        }
    }
    for (const Placement &p : layout.shown) {
        if (QWidget *w = control(p.control)) {
            // Placements are in twips.
            w->move(platform::twipsToPixelsX(p.left), platform::twipsToPixelsY(p.top));
            w->show();
        }
    }
    // The header box changes only when the layout carries text.
    if (layout.headerText) {
        if (QLineEdit *box = headerBox(layout.headerBox))
            box->setText(*layout.headerText);
    }
    for (const QString &s : layout.stripsShown) {
        if (QWidget *w = control(single(s)))
            w->show();
    }
    // Strips are shown before others are hidden, so a strip in both lists ends up hidden.
    for (const QString &s : layout.stripsHidden) {
        if (QWidget *w = control(single(s)))
            w->hide();
    }
    // An empty note name leaves every note alone.
    if (!layout.note.isEmpty()) {
        if (QWidget *w = control(single(layout.note)))
            w->setVisible(layout.noteVisible);
    }
}

void ConsoleWindow::ShowMusicPage(int tab)
{
    applyLayout(console::ShowMusicPage(model_, tab));
}

void ConsoleWindow::ShowEffectPage()
{
    applyLayout(console::ShowEffectPage(tables_));
    // Pumping events lets the new layout paint; callers must check afterwards that the window
    // still exists.
    platform::pumpEvents();
}

void ConsoleWindow::onTab(int i)
{
    // The two tabs act as a pair: only the clicked one is set.
    for (int t = 0; t < 2; ++t) {
        if (controls::C_Option *tab = C_Option1(t))
            tab->setValue(t == i);
    }
    ShowMusicPage(i);
}

void ConsoleWindow::ShowPresetValues()
{
    for (const ControlValue &v : tables_.ShowPresetValues()) {
        QWidget *w = control(v.control);
        // Scroll bars take the number, and flag bars are on for any non-zero value; other control
        // types are ignored.
        if (auto *f = qobject_cast<controls::C_ScrollBar *>(w))
            f->setValue(v.value);
        else if (auto *s = qobject_cast<controls::C_FlagBar *>(w))
            s->setValue(v.value != 0);
    }
}

void ConsoleWindow::LoadDefaults(bool effectOnly)
{
    // A model without effect kinds always does a full reset and lays its effect page out again
    // after the values; with kinds the page is left as it is.
    const bool kinds = hasEffectKinds(model_.effect);
    if (!kinds)
        effectOnly = false;
    tables_.LoadDefaults(effectOnly);
    ShowPresetValues();
    if (!kinds) {
        const QPointer<ConsoleWindow> alive(this);
        ShowEffectPage(); // pumps events: the window may be gone after it
        if (!alive)
            return;
    }
    // An effect-only reset stops before the switches and the start panel.
    if (effectOnly)
        return;
    // Reset settings reach only flag bars and option buttons.
    for (const ControlSetting &d : model_.resetSettings) {
        QWidget *w = control(d.control);
        if (auto *s = qobject_cast<controls::C_FlagBar *>(w))
            s->setValue(d.value);
        else if (auto *o = qobject_cast<controls::C_OptionEx *>(w))
            o->setValue(d.value);
    }
    startPanel_.LoadDefaults();
}

// ---- the load's shared steps

bool ConsoleWindow::fillAddresses()
{
    // A control that is absent or not a CustomControl gives empty Tag text.
    return tables_.fillAddresses([this](const ControlRef &ref) {
        const auto *c = qobject_cast<const controls::CustomControl *>(control(ref));
        return c ? c->tag() : QString();
    });
}

void ConsoleWindow::turnFaderTitlesOff()
{
    // Every table fader: the header strips carry the column titles.
    const auto off = [this](const std::vector<ParamSpec> &params) {
        // Only parameters whose control is a scroll bar are touched.
        for (const ParamSpec &p : params) {
            if (auto *f = controlAs<controls::C_ScrollBar>(p.control))
                f->setTitleVisible(false);
        }
    };
    off(model_.music.params);
    off(model_.mic.params);
    for (const EffectKindDescription &k : model_.effect.kinds)
        off(k.positions);
}

void ConsoleWindow::showMicHeader()
{
    if (QLineEdit *box = headerBox(model_.window.micHeaderBox))
        box->setText(model_.window.micHeaderText);
}

void ConsoleWindow::fillPresetLists()
{
    const PresetLists &l = model_.lists;
    const std::pair<controls::C_ComboBox *, const std::vector<ListEntry> *> lists[] = {
        {C_ComboBox1(), &l.music}, {C_ComboBox2(), &l.mic}, {C_ComboBox3(), &l.effect}};
    for (const auto &[box, entries] : lists) {
        if (!box)
            continue;
        // Entries are appended in model order, so an item's index is its entry's index, which
        // presetListClick relies on.
        for (const ListEntry &e : *entries)
            box->addItem(e.text);
    }
    // Each box is scrolled to its top only once all are filled.
    for (const auto &[box, entries] : lists) {
        if (box)
            box->setTopIndex(0);
    }
}

void ConsoleWindow::runLoad(int consoleModel)
{
    // The current effect preset is reset first, so the effect page and the defaults both see the
    // model's first effect preset.
    tables_.CurrentEffPreset = static_cast<quint8>(model_.effect.firstPreset);
    comm::registerConsoleWindow(consoleModel, this);
    // The header boxes and strips, the frames and the microphone faders
    // stand where the design puts them.
    fillAddresses();
    turnFaderTitlesOff();
    showMicHeader();
    ShowMusicPage(0);
    ShowEffectPage();
    fillPresetLists();
    connectPresetLists();
    connectPanels();
    LoadDefaults(false);
    resetLog();
    // The link starts only once tables, pages and controls hold their defaults.
    startLink();
}

void ConsoleWindow::resetLog()
{
    comm::CommLog::instance().replace(model_.window.initialLogText);
}

void ConsoleWindow::startLink()
{
    engine_->start();
}

// ---- LinkView

void ConsoleWindow::setStatus(const QString &text)
{
    if (QLabel *l = Label4())
        l->setText(text);
}

void ConsoleWindow::showWarning(const QString &text)
{
    platform::prompter().warning(text);
}

void ConsoleWindow::setProgress(int percent)
{
    if (controls::C_ProgressBar *p = C_ProgressBar1())
        p->setValue(percent);
}

void ConsoleWindow::resetKeyShift()
{
    // Every key-shift button is cleared and element 5 is set; with fewer than six buttons none
    // stays set.
    for (int i = 0; C_OptionEx1(i); ++i)
        C_OptionEx1(i)->setValue(false);
    if (controls::C_OptionEx *middle = C_OptionEx1(5))
        middle->setValue(true);
}

void ConsoleWindow::setBackgroundPicture(const QPixmap &picture)
{
    background_ = picture;
    update();
}

void ConsoleWindow::setPicture(const QString &name, const QPixmap &picture)
{
    if (auto *p = qobject_cast<PictureBox *>(control(single(name))))
        p->setPixmap(picture);
}

void ConsoleWindow::showPictures(const LookPictures &pictures)
{
    // A file that fails to load gives a null pixmap and is skipped, so the earlier picture stays.
    const QPixmap background(pictures.background);
    if (!background.isNull())
        setBackgroundPicture(background);
    for (const auto &[name, path] : pictures.pictures) {
        const QPixmap picture(path);
        if (!picture.isNull())
            setPicture(name, picture);
    }
    // The icon collects every size that loads; with none, the window icon is left unchanged.
    QIcon icon;
    for (const QString &path : pictures.icons) {
        const QPixmap size(path);
        if (!size.isNull())
            icon.addPixmap(size);
    }
    if (!icon.isNull())
        setWindowIcon(icon);
}

void ConsoleWindow::centreOnScreen()
{
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        // The window is centred on the primary screen's full geometry; with no screen it does not
        // move.
        QRect r(QPoint(), size());
        r.moveCenter(s->geometry().center());
        move(r.topLeft());
    }
}

void ConsoleWindow::paintEvent(QPaintEvent *)
{
    // The photograph over the white back colour.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The background is drawn unscaled at the top left, so a smaller picture leaves white showing.
    if (!background_.isNull())
        p.drawPixmap(0, 0, background_);
}

} // namespace console
