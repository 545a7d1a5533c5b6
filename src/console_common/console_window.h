#pragma once

#include "console_common/console_tables.h"
#include "console_common/link_engine.h"
#include "console_common/link_view.h"
#include "console_common/look_pictures.h"
#include "console_common/model_description.h"
#include "console_common/page_layout.h"
#include "console_common/profile_state.h"
#include "console_common/start_panel.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace comm { class RS232Port; }

namespace controls {
class C_Button;
class C_ComboBox;
class C_FlagBar;
class C_Option;
class C_OptionEx;
class C_ProgressBar;
class C_ScrollBar;
} // namespace controls

namespace console {

class StartBox;
class StartPanelView;
class StartSpin;

// A console's main window, built from its model's description: every
// control of the design at its place with its design settings, the
// parameter tables, the start settings panel and the link to the processor
// on the serial port it is given. Each console derives from it, runs its
// load from the shared steps below in its own order, and adds its own
// handlers.
class ConsoleWindow : public QWidget, public LinkView
{
    Q_OBJECT
public:
    // On a serial port the caller keeps (tests run consoles on ports of
    // their own), or on one the window owns.
    ConsoleWindow(const ModelDescription &model, const LinkModel &linkModel,
                  comm::RS232Port &port, QWidget *parent = nullptr);
    ConsoleWindow(const ModelDescription &model, const LinkModel &linkModel,
                  std::unique_ptr<comm::RS232Port> ownPort, QWidget *parent = nullptr);
    ~ConsoleWindow() override;

    const ModelDescription &model() const { return model_; }
    ConsoleTables &tables() { return tables_; }
    StartPanel &startPanel() { return startPanel_; }
    LinkEngine &engine() { return *engine_; }
    comm::RS232Port &port() { return port_; }

    // Any control of the design by its name; null when there is none.
    QWidget *control(const ControlRef &ref) const;
    template <class T> T *controlAs(const ControlRef &ref) const
    {
        return qobject_cast<T *>(control(ref));
    }

    // The controls by design name.
    controls::C_ScrollBar *C_ScrollBar7(int i) const { return fader("C_ScrollBar7", i); }
    controls::C_ScrollBar *C_ScrollBar1(int i) const { return fader("C_ScrollBar1", i); }
    controls::C_ScrollBar *C_ScrollBar2(int i) const { return fader("C_ScrollBar2", i); }
    controls::C_ScrollBar *C_ScrollBar3(int i) const { return fader("C_ScrollBar3", i); }
    controls::C_ScrollBar *C_ScrollBar4(int c) const { return fader("C_ScrollBar4", c); }
    controls::C_FlagBar *C_FlagBar1() const { return flagBar("C_FlagBar1"); }
    controls::C_FlagBar *C_FlagBar2() const { return flagBar("C_FlagBar2"); }
    controls::C_FlagBar *C_FlagBar3() const { return flagBar("C_FlagBar3"); }
    controls::C_FlagBar *C_FlagBar4() const { return flagBar("C_FlagBar4"); }
    controls::C_OptionEx *C_OptionEx1(int i) const { return optionEx("C_OptionEx1", i); }
    controls::C_OptionEx *C_OptionEx2(int i) const { return optionEx("C_OptionEx2", i); }
    controls::C_OptionEx *C_OptionEx3(int i) const { return optionEx("C_OptionEx3", i); }
    controls::C_OptionEx *Check1() const { return optionEx("Check1", -1); }
    controls::C_Option *C_Option1(int i) const;
    controls::C_ComboBox *C_ComboBox1() const { return comboBox("C_ComboBox1"); }
    controls::C_ComboBox *C_ComboBox2() const { return comboBox("C_ComboBox2"); }
    controls::C_ComboBox *C_ComboBox3() const { return comboBox("C_ComboBox3"); }
    controls::C_Button *C_Button1(int i) const;
    int C_Button1Count() const;
    controls::C_ProgressBar *C_ProgressBar1() const;
    QLabel *Label4() const { return label("Label4"); }
    QLabel *label(const char *name) const;
    QFrame *frame(const char *name) const;
    QLineEdit *headerBox(const QString &name) const;   // Text2, Text3, Text4
    QWidget *picture(const QString &name) const;       // header strips and side panels
    StartBox *Text1(int i) const;
    StartSpin *VScroll1(int i) const;

    // The link's timers (the transaction's reply time-out is its own).
    platform::WindowTimer &Timer2() { return engine_->Timer2(); }
    platform::WindowTimer &Timer3() { return engine_->Timer3(); }
    platform::WindowTimer &Timer4() { return engine_->Timer4(); }
    platform::WindowTimer &CommConnect() { return engine_->CommConnect(); }

    // Pages. The music page of a tab (0 or 1), and the effect page of the
    // current effect preset, which ends with one pump of pending events.
    void ShowMusicPage(int tab);
    void ShowEffectPage();
    void ShowPresetValues();
    // Whole-set operations (console_whole_set.cpp). Each runs to its end
    // inside the caller with the window disabled and the progress bar
    // counting; a failure never reaches the caller.
    void ReadAll();
    void UploadAll();
    void SyncDevice();
    // "Read" (0), "Upload" (1), "Import" (2), "Save" (3); other indices do nothing.
    void C_Button1_Click(int index);
    // The four buttons' clicks and the link's sync after every connect (the constructor).
    void connectWholeSet();
    // Applies GroupMode without sending it; a model with group mode
    // implements it. It may enable the window.
    virtual void applyModeQuietly() {}
    // An imported mode: shown, and sent with the shown presets while
    // connected (group mode only; a model without it has nothing to do).
    virtual void applyImportedMode() {}
    // Tables, then (unless effectOnly) the switches, the start panel and the
    // volumes; the faders show the current presets. A model without effect
    // kinds always resets everything and lays the effect page out again
    // (one pump of events) before the switches.
    void LoadDefaults(bool effectOnly);

    // Preset choice
    enum PresetList { MusicList = 0, MicList = 1, EffectList = 2 };
    // The Click of a preset list on entry E_Index: the window disabled, the
    // entry's preset current and the index remembered, the values shown and,
    // when connected and not SuppressSend, the preset pushed; the window
    // enabled again at the end, also after a failed push.
    void presetListClick(int list, int E_Index);
    // Every cell of a preset that its layout uses, in rising order, as CmdSet
    // frames with the preset as slot; false at the first failed transaction
    // (later cells are not sent) or when the window went away meanwhile.
    bool pushPreset(int list, int preset);
    // The three lists' Click events to presetListClick.
    void connectPresetLists();

    // LinkView: the status label, message boxes, progress bar, key shift.
    void setStatus(const QString &text) override;
    void showWarning(const QString &text) override;
    void setProgress(int percent) override;
    void resetKeyShift() override;

    // Live editing, switches and selectors (console_live_edit.cpp,
    // console_switches.cpp).
    // Disables the fader while send() runs, so it takes no further drag
    // step meanwhile, and enables it again afterwards unless a locked effect
    // preset chosen during the wait holds it disabled. Every fader send goes
    // through here. Returns send()'s result.
    bool sendWithFaderDisabled(controls::C_ScrollBar *fader, const std::function<bool()> &send);
    // Table faders and switches: channel 0 music, 1 microphone, 2 effect.
    void onParamFader(int channel, int param, controls::C_ScrollBar *fader);
    void onParamSwitch(int channel, int param, controls::C_FlagBar *flag);
    void onVolumeFader(int c);
    void onOptionEx3Click(int i);      // 0 MUTE, 1 LOCK, 2 reset all
    void onInputClick(int i);          // C_OptionEx2
    void onKeyShiftClick(int i);       // C_OptionEx1
    void onOnOffSwitch(controls::C_FlagBar *flag, int block);   // EX, FBX
    // Puts the key-shift selector back to its middle 300 ms after a click
    // the processor did not take.
    platform::WindowTimer &Timer1() { return timer1_; }
private:
    // Binds every handler to its control's event, once the controls and the
    // link exist (the constructor).
    void connectEditing();
    void connectSwitches();
    bool faderLockedNow(const controls::C_ScrollBar *fader) const;
    platform::WindowTimer timer1_{300};
public:

    bool isDragging() const { return dragActive_; }

    // Profiles
    // The window's tables, switches, selectors and start panel as a profile
    // holds them.
    ProfileState profileState() const;
    // The Save button: a file from the save dialog, written in one piece.
    void SaveProfile();
    // The Import button: a file from the open dialog, tried in full on a
    // copy first; only an import known to succeed changes the window, in the
    // import's order, and ends with a Sync while connected.
    void ImportProfile();

protected:
    // The photograph behind the controls (look only).
    void setBackgroundPicture(const QPixmap &picture);
    // A look-only picture of the design (a header strip or a side panel).
    void setPicture(const QString &name, const QPixmap &picture);

    // A console's look-only pictures shown; a path that loads nothing (a
    // picture not drawn yet) leaves its picture as it was.
    void showPictures(const LookPictures &pictures);
    // The window in the middle of the primary screen.
    void centreOnScreen();

    // The load both consoles run, in this order: the effect table's first
    // preset current, the window registered as the console of consoleModel,
    // the addresses, fader titles off, the microphone header, music page 0,
    // the effect page, the preset lists filled and bound, connectPanels(),
    // the full reset, the log's first text and the link started. The four
    // buttons are bound with the window itself (connectWholeSet).
    void runLoad(int consoleModel);
    // A console's own panels, bound before the reset.
    virtual void connectPanels() {}

    // The load's shared steps, for each console's load to call in its order.
    bool fillAddresses();
    void turnFaderTitlesOff();
    void showMicHeader();
    void fillPresetLists();
    void resetLog();
    void startLink();

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ConsoleWindow(const ModelDescription &model, const LinkModel &linkModel,
                  std::unique_ptr<comm::RS232Port> ownPort, comm::RS232Port *port, QWidget *parent);
    void createControls();
    QWidget *createControl(const ControlDesign &d, QWidget *parent);
    void applySettings(const ControlDesign &d, QWidget *w);
    void applyLayout(const PageLayout &layout);
    void onTab(int i);
    void onKey(QKeyEvent *key);
    void rememberKey(const QKeyEvent *key, QWidget *receiver);
    void unload();

    controls::C_ScrollBar *fader(const char *array, int i) const;
    controls::C_FlagBar *flagBar(const char *name) const;
    controls::C_OptionEx *optionEx(const char *array, int i) const;
    controls::C_ComboBox *comboBox(const char *name) const;

    const ModelDescription &model_;
    std::unique_ptr<comm::RS232Port> ownPort_; // before port_, which may name it
    comm::RS232Port &port_;
    ConsoleTables tables_;
    StartPanel startPanel_;
    StartPanelView *startPanelView_ = nullptr;
    std::map<QString, QWidget *> controls_;   // by design name, "C_ScrollBar7(3)"
    std::unique_ptr<LinkEngine> engine_;

    // Dragging by the background.
    bool dragActive_ = false;
    QPoint dragCursor_;

    // A key travels up from the control that refused it; it is acted on once.
    const QKeyEvent *lastKey_ = nullptr;
    QPointer<QWidget> lastKeyReceiver_;
    quint64 lastKeyTime_ = 0;

    QPixmap background_;
    bool asking_ = false;    // the exit question is open
    bool unloaded_ = false;
};

} // namespace console
