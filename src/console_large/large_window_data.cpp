/*
 * Builds the large console's window design: caption, client size, every control with its place and
 * size, the music and effect frames' pages, the strip captions and the window's messages.
 * largeWindowDesign fills one WindowDesign in steps. addControls runs first, then the volume
 * scale, addStrips and the microphone header. addPages runs last and refers by name to controls
 * and strips created earlier. The fader index ranges here match the tables: music 0..10,
 * microphone 0..8, echo 0..7, reverb 0..6, plus volumes 0..2.
 */
#include "console_large/large_model_parts.h"

#include "console_common/design_shorthands.h"

namespace console_large {

using namespace console;

namespace {

// Column titles as text, as the hidden header boxes hold them.
const QString kMusicHeader0 = QStringLiteral("       MUC LowCut       57Hz         134Hz         400Hz          1KHz         2.5KHz        6.3KHz         16KHz");
const QString kMusicHeader1 = QStringLiteral("                             SUB Freq                        SUB MinOn Vol                      SUB Vol");
const QString kMicHeader = QStringLiteral("    MIC LowCut     57Hz       134Hz        400Hz       1KHz        2.5KHz      6.3KHz      10KHz     MIC Treble");
const QString kEffectHeader0 = QStringLiteral("         Echo-A Dly    Echo-A REP    Echo-A Vol    Echo-B Vol   Echo-B H_Cut   Echo-B L&R    Echo-B Rep    Echo-B Dly");
// Seven titles for the reverb kind's seven faders, against eight for echo.
const QString kEffectHeader1 = QStringLiteral("          Echo Dly        Echo REP         Echo VOL        REV VOL         REV Time         REV Dly        REV H_Cut");

// Colour in the 0x00BBGGRR form that colourFromBgr reads, the same value a fader paints as its own
// background.
constexpr quint32 kFrameBack = 0x3F3F3D;
// Shared by all five addFaders calls below.
constexpr int kFaderHeight = 1665;

// Appends the window's controls to w.controls. Each fader group's width lambda widens its tail.
// Music indices 8, 9 and 10, the subwoofer faders, get 1455 against 1095. Microphone index 8 gets
// 1485, and its x is 1180 + 1100 × 8 = 9980. The volumes stand at x 12120, with tops 1200, 3600
// and 6000.
void addControls(console::WindowDesign &w)
{
    auto &c = w.controls;
    const QString frame1 = QStringLiteral("Frame1");
    const QString frame2 = QStringLiteral("Frame2");

    c.push_back(designLabel(console::single(QStringLiteral("Label5")), 12720, 80, 2595, 495,
                            QStringLiteral(" Q - 5"), 0xE0E0E0));

    // Same left, width and height as the other two combo boxes; only ShowSize is turned off.
    ControlDesign list1 = designControl(console::single(QStringLiteral("C_ComboBox1")),
                                        ControlKind::ComboBox, 4080, 810, 1050, 285);
    list1.showSize = false;
    c.push_back(list1);
    c.push_back(designControl(console::single(QStringLiteral("C_ComboBox2")), ControlKind::ComboBox,
                              4080, 3200, 1050, 285));
    c.push_back(designControl(console::single(QStringLiteral("C_ComboBox3")), ControlKind::ComboBox,
                              4080, 5630, 1050, 285));

    // Music page tabs.
    console::addPageTabs(c, {QStringLiteral("Balanced"), QStringLiteral("Aid")},
                         {{{8220, 855, 1305}, {9540, 855, 765}}});
    // The two frames, placed and sized by the load.
    console::addFrames(c, 1100, {1200, 6000}, 10200, 1780, kFrameBack);

    // Music faders: the subwoofer page's three stand 3000 apart and are wider.
    console::addFaders(c, QStringLiteral("C_ScrollBar7"), 0, 10, frame1, kFaderHeight,
                       [](int i) { return i < 8 ? 1095 : 1455; });
    // The invert switch and its label start at 0, 0 inside Frame1. The subwoofer page lists them
    // with its own numbers in addPages.
    ControlDesign invert = designControl(console::single(QStringLiteral("C_FlagBar3")), ControlKind::FlagBar,
                                         0, 0, 840, 345);
    invert.frame = frame1;
    // Unlike FBX and EX below, this switch does not invert its value.
    invert.valueInvert = false;
    c.push_back(invert);
    ControlDesign invertLabel = designLabel(console::single(QStringLiteral("Label6")), 0, 0, 1275, 285,
                                            QStringLiteral("SUB Invert"), 0x80FFFF);
    invertLabel.frame = frame1;
    c.push_back(invertLabel);

    c.push_back(designStrip(QStringLiteral("Picture1"), 1420, 1230, 9675, false));
    c.push_back(designStrip(QStringLiteral("Picture2"), 3460, 1260, 7005, false));
    c.push_back(designStrip(QStringLiteral("Picture3"), 1500, 3640, 9795, true));
    c.push_back(designStrip(QStringLiteral("Picture4"), 1470, 6060, 9855, false));
    c.push_back(designStrip(QStringLiteral("Picture5"), 1560, 6040, 9795, false));

    // Microphone faders, placed by the load; the last one is wider.
    console::addFaders(c, QStringLiteral("C_ScrollBar1"), 0, 8, QString(), kFaderHeight,
                       [](int i) { return i < 8 ? 1095 : 1485; },
                       [](int i) { return QPoint(1180 + 1100 * i, 3660); });

    // Made into the window's lockNote in addPages, the note for effect presets that cannot be
    // edited.
    ControlDesign note = designLabel(console::single(QStringLiteral("Label7")), 5340, 5670, 2175, 195,
                                     QStringLiteral("(Can not be modified)"), 0x00C0C0);
    note.visible = false;
    c.push_back(note);

    // Echo faders 0..7 in Frame2; index 7, ECHO-B DLY, is widened to 1335.
    console::addFaders(c, QStringLiteral("C_ScrollBar3"), 0, 7, frame2, kFaderHeight,
                       [](int i) { return i < 7 ? 1095 : 1335; });
    // Reverb faders 0..6 share Frame2 with the echo faders and are all 1155 wide.
    console::addFaders(c, QStringLiteral("C_ScrollBar2"), 0, 6, frame2, kFaderHeight,
                       [](int) { return 1155; });

    // Channel volumes.
    console::addFaders(c, QStringLiteral("C_ScrollBar4"), 0, 2, QString(), kFaderHeight,
                       [](int) { return 1095; }, [](int i) { return QPoint(12120, 1200 + 2400 * i); });

    // Side panels, sized in pixels by the load.
    ControlDesign normalPanel = designControl(console::single(QStringLiteral("Picture8")),
                                              ControlKind::Picture, 200, 680, 109, 484);
    normalPanel.sizeInPixels = true;
    c.push_back(normalPanel);
    ControlDesign groupPanel = designControl(console::single(QStringLiteral("Picture7")),
                                             ControlKind::Picture, 216, 806, 60, 473);
    groupPanel.sizeInPixels = true;
    // The group strip starts hidden, while Picture8, the normal-mode panel, starts shown.
    groupPanel.visible = false;
    c.push_back(groupPanel);

    // Key-shift selector; its middle position is on.
    console::addKeyShiftSelector(c, {2040, 2976, 3912, 4848, 5784, 6720, 7656, 8592, 9528, 10464, 11400}, 8520);

    // Input select; the fourth is hidden.
    console::addInputSelect(c, {QPoint(2040, 8955), QPoint(3330, 8955), QPoint(4560, 8955), QPoint(4620, 9270)},
                            {11, 13, 12, 17}, 3);

    // FBX and EX.
    for (const auto &[name, left] : {std::pair{QStringLiteral("C_FlagBar4"), 6060},
                                     std::pair{QStringLiteral("C_FlagBar1"), 7260}}) {
        // FBX sits at left 6060 and EX at 7260, both on top 8980 with the same size.
        ControlDesign f = designControl(console::single(name), ControlKind::FlagBar, left, 8980, 840, 345);
        f.valueInvert = true;
        c.push_back(f);
    }

    // SAVEMODE is a picture button: its true look reads Auto, its false look Manual.
    ControlDesign saveMode = designControl(console::single(QStringLiteral("Check1")), ControlKind::OptionEx,
                                           8940, 9000, 660, 300);
    // Check1 is the control connectSaveMode looks up and wires.
    saveMode.buttonIndex = 18;
    c.push_back(saveMode);

    // Mute, lock and reset sit at lefts 9840, 10635 and 11400, on top 8955, the same top as the
    // input select row.
    console::addMuteLockReset(c, {9840, 10635, 11400}, 8955);
    console::addWholeSetButtons(c, {QStringLiteral("Read"), QStringLiteral("Upload"),
                                    QStringLiteral("Import"), QStringLiteral("Save")},
                                {12540, 13860}, {8640, 9045});
    console::addProgressAndStatus(c, QRect(200, 9720, 12135, 375), QPoint(12120, 9750),
                                  QStringLiteral("Not connected"));
    console::addHeaderBoxes(c, {{{900, 1200, 10005}, {1200, 3620, 10185}, {700, 6020, 10725}}});
}

// Describes the music and effect frames' pages. frameControls lists every control a frame holds.
// Each page then gives the fader row it places, its header text and its strip, and strips names
// all the strips of that frame.
void addPages(console::WindowDesign &w)
{
    const QString music = QStringLiteral("C_ScrollBar7");
    console::FramePages &m = w.musicPages;
    // Eleven music faders, 0..10, followed by the invert switch and its label.
    for (int i = 0; i <= 10; ++i)
        m.frameControls.push_back(console::element(music, i));
    m.frameControls.push_back(console::single(QStringLiteral("C_FlagBar3")));
    m.frameControls.push_back(console::single(QStringLiteral("Label6")));
    m.headerBox = QStringLiteral("Text2");
    m.strips = QStringList{QStringLiteral("Picture1"), QStringLiteral("Picture2")};
    // Tab 0: the low cut and the seven bands. Tab 1: the subwoofer.
    console::PageDescription eq{placementRow(music, 0, 7, 80, 1260, 70), kMusicHeader0, QStringLiteral("Picture1")};
    // Subwoofer page: faders 8..10 with a step of 3000 against the equaliser page's 1260, and its
    // own header and strip.
    console::PageDescription sub{placementRow(music, 8, 10, 2000, 3000, 70), kMusicHeader1,
                                 QStringLiteral("Picture2")};
    // Only this page lists the invert switch and its label.
    sub.shown.push_back({console::single(QStringLiteral("C_FlagBar3")), 300, 800});
    sub.shown.push_back({console::single(QStringLiteral("Label6")), 200, 600});
    m.pages = {eq, sub};

    const QString echo = QStringLiteral("C_ScrollBar3");
    const QString reverb = QStringLiteral("C_ScrollBar2");
    console::FramePages &e = w.effectPages;
    // Fifteen effect controls in one frame: echo 0..7, then reverb 0..6.
    for (int i = 0; i <= 7; ++i)
        e.frameControls.push_back(console::element(echo, i));
    for (int i = 0; i <= 6; ++i)
        e.frameControls.push_back(console::element(reverb, i));
    e.headerBox = QStringLiteral("Text4");
    e.strips = QStringList{QStringLiteral("Picture4"), QStringLiteral("Picture5")};
    // Page 0 is the echo kind's eight faders and page 1 the reverb kind's seven, in the same order
    // as the effect table's kinds.
    e.pages = {
        {placementRow(echo, 0, 7, 100, 1260, 70), kEffectHeader0, QStringLiteral("Picture4")},
        {placementRow(reverb, 0, 6, 80, 1463, 70), kEffectHeader1, QStringLiteral("Picture5")},
    };
    // Label7 is the note hidden in addControls.
    w.lockNote = QStringLiteral("Label7");
}

// One caption per fader a strip heads. There are eight for the equaliser page, three for the
// subwoofer, nine for the microphone, eight for echo and seven for reverb.
void addStrips(console::WindowDesign &w)
{
    w.strips = {
        {QStringLiteral("Picture1"),
         {QStringLiteral("MUC LowCut"), QStringLiteral("57Hz"), QStringLiteral("134Hz"),
          QStringLiteral("400Hz"), QStringLiteral("1KHz"), QStringLiteral("2.5KHz"),
          QStringLiteral("6.3KHz"), QStringLiteral("16K")}},
        {QStringLiteral("Picture2"),
         {QStringLiteral("SUB Freq"), QStringLiteral("SUB MinOn Vol"), QStringLiteral("SUB Vol")}},
        {QStringLiteral("Picture3"),
         {QStringLiteral("MIC LowCut"), QStringLiteral("57Hz"), QStringLiteral("134Hz"),
          QStringLiteral("400Hz"), QStringLiteral("1KHz"), QStringLiteral("2.5KHz"),
          QStringLiteral("6.3KHz"), QStringLiteral("10KHz"), QStringLiteral("MIC Treble")}},
        {QStringLiteral("Picture4"),
         {QStringLiteral("Echo-A Dly"), QStringLiteral("Echo-A REP"), QStringLiteral("Echo-A Vol"),
          QStringLiteral("Echo-B Vol"), QStringLiteral("Echo-B H_Cut"), QStringLiteral("Echo-B L&R"),
          QStringLiteral("Echo-B Rep"), QStringLiteral("Echo-B Dly")}},
        {QStringLiteral("Picture5"),
         {QStringLiteral("Echo Dly"), QStringLiteral("Echo REP"), QStringLiteral("Echo VOL"),
          QStringLiteral("REV VOL"), QStringLiteral("REV Time"), QStringLiteral("REV Dly"),
          QStringLiteral("REV H_Cut")}},
    };
}

} // namespace

console::WindowDesign largeWindowDesign()
{
    console::WindowDesign w;
    w.caption = QStringLiteral("Tavenmoor");
    w.clientWidth = 15030;
    w.clientHeight = 10110;
    w.tallFaders = true;
    addControls(w);
    // The volume faders reach 80, the same top as the start panel's volumeMax and kVolumeScale.
    w.volumeFaders = console::channelVolumeFaders(
        80, {QStringLiteral("Max"), QStringLiteral("Mid"), QStringLiteral("Min")});
    addStrips(w);
    w.micHeaderBox = QStringLiteral("Text3");
    w.micHeaderText = kMicHeader;
    // Runs after addControls and addStrips, whose controls and strip names the pages refer to.
    addPages(w);
    w.initialLogText = QStringLiteral("Double-click the empty display can be stretched or wide");
    w.exitQuestion = QStringLiteral("You sure you want to exit the application ?");
    w.portChooserKey = true;
    w.notAvailableWarning = QStringLiteral("This item is not available. ");
    w.resetDoneMessage = QStringLiteral("All settings have been reset. ");
    return w;
}

} // namespace console_large
