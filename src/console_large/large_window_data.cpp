#include "console_large/large_model_parts.h"

namespace console_large {

using console::ControlDesign;
using console::ControlKind;
using console::ControlRef;
using console::Placement;

namespace {

// Column titles as text, as the hidden header boxes hold them.
const QString kMusicHeader0 = QStringLiteral("       MUC LowCut       57Hz         134Hz         400Hz          1KHz         2.5KHz        6.3KHz         16KHz");
const QString kMusicHeader1 = QStringLiteral("                             SUB Freq                        SUB MinOn Vol                      SUB Vol");
const QString kMicHeader = QStringLiteral("    MIC LowCut     57Hz       134Hz        400Hz       1KHz        2.5KHz      6.3KHz      10KHz     MIC Treble");
const QString kEffectHeader0 = QStringLiteral("         Echo-A Dly    Echo-A REP    Echo-A Vol    Echo-B Vol   Echo-B H_Cut   Echo-B L&R    Echo-B Rep    Echo-B Dly");
const QString kEffectHeader1 = QStringLiteral("          Echo Dly        Echo REP         Echo VOL        REV VOL         REV Time         REV Dly        REV H_Cut");

constexpr quint32 kFrameBack = 0x3F3F3D;
constexpr int kFaderHeight = 1665;

ControlDesign control(const ControlRef &ref, ControlKind kind, int left, int top, int width,
                      int height)
{
    ControlDesign d;
    d.control = ref;
    d.kind = kind;
    d.left = left;
    d.top = top;
    d.width = width;
    d.height = height;
    return d;
}

ControlDesign label(const ControlRef &ref, int left, int top, int width, int height,
                    const QString &caption, quint32 colour)
{
    ControlDesign d = control(ref, ControlKind::Label, left, top, width, height);
    d.caption = caption;
    d.foreColour = colour;
    d.transparent = true;
    return d;
}

// A fader whose place a page routine or the load sets.
ControlDesign fader(const QString &array, int index, const QString &frame, int width)
{
    ControlDesign d = control(console::element(array, index), ControlKind::Fader, 0, 0, width,
                              kFaderHeight);
    d.frame = frame;
    return d;
}

ControlDesign strip(const QString &name, int left, int top, int width, bool visible)
{
    ControlDesign d = control(console::single(name), ControlKind::Picture, left, top, width, 215);
    d.visible = visible;
    return d;
}

ControlDesign headerBox(const QString &name, int left, int top, int width)
{
    ControlDesign d = control(console::single(name), ControlKind::TextBox, left, top, width, 210);
    d.visible = false;
    return d;
}

std::vector<Placement> row(const QString &array, int from, int to, int left, int step, int top)
{
    std::vector<Placement> out;
    for (int i = from; i <= to; ++i)
        out.push_back({console::element(array, i), left + step * (i - from), top});
    return out;
}

void addControls(console::WindowDesign &w)
{
    auto &c = w.controls;
    const QString frame1 = QStringLiteral("Frame1");
    const QString frame2 = QStringLiteral("Frame2");

    c.push_back(label(console::single(QStringLiteral("Label5")), 12720, 80, 2595, 495,
                      QStringLiteral(" Q - 5"), 0xE0E0E0));

    ControlDesign list1 = control(console::single(QStringLiteral("C_ComboBox1")),
                                  ControlKind::ComboBox, 4080, 810, 1050, 285);
    list1.showSize = false;
    c.push_back(list1);
    c.push_back(control(console::single(QStringLiteral("C_ComboBox2")), ControlKind::ComboBox,
                        4080, 3200, 1050, 285));
    c.push_back(control(console::single(QStringLiteral("C_ComboBox3")), ControlKind::ComboBox,
                        4080, 5630, 1050, 285));

    // Music page tabs.
    ControlDesign tab0 = control(console::element(QStringLiteral("C_Option1"), 0), ControlKind::Option,
                                 8220, 855, 1305, 255);
    tab0.caption = QStringLiteral("Balanced");
    tab0.value = true;
    c.push_back(tab0);
    ControlDesign tab1 = control(console::element(QStringLiteral("C_Option1"), 1), ControlKind::Option,
                                 9540, 855, 765, 255);
    tab1.caption = QStringLiteral("Aid");
    c.push_back(tab1);

    // The two frames, placed and sized by the load.
    for (const auto &[name, top] : {std::pair{frame1, 1200}, std::pair{frame2, 6000}}) {
        ControlDesign f = control(console::single(name), ControlKind::Frame, 1100, top, 10200, 1780);
        f.borderless = true;
        f.backColour = kFrameBack;
        c.push_back(f);
    }

    // Music faders: the subwoofer page's three stand 3000 apart and are wider.
    for (int i = 0; i <= 10; ++i)
        c.push_back(fader(QStringLiteral("C_ScrollBar7"), i, frame1, i < 8 ? 1095 : 1455));
    ControlDesign invert = control(console::single(QStringLiteral("C_FlagBar3")), ControlKind::FlagBar,
                                   0, 0, 840, 345);
    invert.frame = frame1;
    invert.valueInvert = false;
    c.push_back(invert);
    ControlDesign invertLabel = label(console::single(QStringLiteral("Label6")), 0, 0, 1275, 285,
                                      QStringLiteral("SUB Invert"), 0x80FFFF);
    invertLabel.frame = frame1;
    c.push_back(invertLabel);

    c.push_back(strip(QStringLiteral("Picture1"), 1420, 1230, 9675, false));
    c.push_back(strip(QStringLiteral("Picture2"), 3460, 1260, 7005, false));
    c.push_back(strip(QStringLiteral("Picture3"), 1500, 3640, 9795, true));
    c.push_back(strip(QStringLiteral("Picture4"), 1470, 6060, 9855, false));
    c.push_back(strip(QStringLiteral("Picture5"), 1560, 6040, 9795, false));

    // Microphone faders, placed by the load; the last one is wider.
    for (int i = 0; i <= 8; ++i) {
        ControlDesign f = fader(QStringLiteral("C_ScrollBar1"), i, QString(), i < 8 ? 1095 : 1485);
        f.left = 1180 + 1100 * i;
        f.top = 3660;
        c.push_back(f);
    }

    ControlDesign note = label(console::single(QStringLiteral("Label7")), 5340, 5670, 2175, 195,
                               QStringLiteral("(Can not be modified)"), 0x00C0C0);
    note.visible = false;
    c.push_back(note);

    for (int i = 0; i <= 7; ++i)
        c.push_back(fader(QStringLiteral("C_ScrollBar3"), i, frame2, i < 7 ? 1095 : 1335));
    for (int i = 0; i <= 6; ++i)
        c.push_back(fader(QStringLiteral("C_ScrollBar2"), i, frame2, 1155));

    // Channel volumes.
    for (int i = 0; i < 3; ++i) {
        ControlDesign f = fader(QStringLiteral("C_ScrollBar4"), i, QString(), 1095);
        f.left = 12120;
        f.top = 1200 + 2400 * i;
        c.push_back(f);
    }

    // Side panels, sized in pixels by the load.
    ControlDesign normalPanel = control(console::single(QStringLiteral("Picture8")),
                                        ControlKind::Picture, 200, 680, 109, 484);
    normalPanel.sizeInPixels = true;
    c.push_back(normalPanel);
    ControlDesign groupPanel = control(console::single(QStringLiteral("Picture7")),
                                       ControlKind::Picture, 216, 806, 60, 473);
    groupPanel.sizeInPixels = true;
    groupPanel.visible = false;
    c.push_back(groupPanel);

    // Key-shift selector; its middle position is on.
    for (int i = 0; i <= 10; ++i) {
        ControlDesign o = control(console::element(QStringLiteral("C_OptionEx1"), i),
                                  ControlKind::OptionEx, 2040 + 936 * i, 8520, 540, 330);
        o.buttonIndex = i;
        if (i == 5)
            o.value = true;
        c.push_back(o);
    }

    // Input select; the fourth is hidden.
    const int inputLeft[4] = {2040, 3330, 4560, 4620};
    const int inputTop[4] = {8955, 8955, 8955, 9270};
    const int inputPicture[4] = {11, 13, 12, 17};
    for (int i = 0; i < 4; ++i) {
        ControlDesign o = control(console::element(QStringLiteral("C_OptionEx2"), i),
                                  ControlKind::OptionEx, inputLeft[i], inputTop[i], 660, 330);
        o.buttonIndex = inputPicture[i];
        if (i == 1)
            o.value = true;
        o.visible = i != 3;
        c.push_back(o);
    }

    // FBX and EX.
    for (const auto &[name, left] : {std::pair{QStringLiteral("C_FlagBar4"), 6060},
                                     std::pair{QStringLiteral("C_FlagBar1"), 7260}}) {
        ControlDesign f = control(console::single(name), ControlKind::FlagBar, left, 8980, 840, 345);
        f.valueInvert = true;
        c.push_back(f);
    }

    // SAVEMODE is a picture button: its true look reads Auto, its false look Manual.
    ControlDesign saveMode = control(console::single(QStringLiteral("Check1")), ControlKind::OptionEx,
                                     8940, 9000, 660, 300);
    saveMode.buttonIndex = 18;
    c.push_back(saveMode);

    // MUTE, LOCK, reset all.
    for (int i = 0; i < 3; ++i) {
        const int left[3] = {9840, 10635, 11400};
        ControlDesign o = control(console::element(QStringLiteral("C_OptionEx3"), i),
                                  ControlKind::OptionEx, left[i], 8955, 795, 450);
        o.buttonIndex = 14 + i;
        c.push_back(o);
    }

    const QString buttonCaptions[4] = {QStringLiteral("Read"), QStringLiteral("Upload"),
                                       QStringLiteral("Import"), QStringLiteral("Save")};
    for (int i = 0; i < 4; ++i) {
        ControlDesign b = control(console::element(QStringLiteral("C_Button1"), i), ControlKind::Button,
                                  i < 2 ? 12540 : 13860, i % 2 == 0 ? 8640 : 9045, 945, 390);
        b.caption = buttonCaptions[i];
        b.buttonIndex = 0;
        c.push_back(b);
    }

    c.push_back(control(console::single(QStringLiteral("C_ProgressBar1")), ControlKind::ProgressBar,
                        200, 9720, 12135, 375));

    ControlDesign status = label(console::single(QStringLiteral("Label4")), 12120, 9750, 2775, 375,
                                 QStringLiteral("Not connected"), 0xFFFF00);
    status.centred = true;
    c.push_back(status);

    c.push_back(headerBox(QStringLiteral("Text2"), 900, 1200, 10005));
    c.push_back(headerBox(QStringLiteral("Text3"), 1200, 3620, 10185));
    c.push_back(headerBox(QStringLiteral("Text4"), 700, 6020, 10725));
}

void addVolumeFaders(console::WindowDesign &w)
{
    for (int c = 0; c < 3; ++c) {
        console::ParamSpec v;
        v.control = console::element(QStringLiteral("C_ScrollBar4"), c);
        v.maxValue = 80;
        v.scale = {QStringLiteral("Max"), QStringLiteral("Mid"), QStringLiteral("Min")};
        w.volumeFaders.push_back(v);
    }
}

void addPages(console::WindowDesign &w)
{
    const QString music = QStringLiteral("C_ScrollBar7");
    console::FramePages &m = w.musicPages;
    for (int i = 0; i <= 10; ++i)
        m.frameControls.push_back(console::element(music, i));
    m.frameControls.push_back(console::single(QStringLiteral("C_FlagBar3")));
    m.frameControls.push_back(console::single(QStringLiteral("Label6")));
    m.headerBox = QStringLiteral("Text2");
    m.strips = QStringList{QStringLiteral("Picture1"), QStringLiteral("Picture2")};
    // Tab 0: the low cut and the seven bands. Tab 1: the subwoofer.
    console::PageDescription eq{row(music, 0, 7, 80, 1260, 70), kMusicHeader0, QStringLiteral("Picture1")};
    console::PageDescription sub{row(music, 8, 10, 2000, 3000, 70), kMusicHeader1,
                                 QStringLiteral("Picture2")};
    sub.shown.push_back({console::single(QStringLiteral("C_FlagBar3")), 300, 800});
    sub.shown.push_back({console::single(QStringLiteral("Label6")), 200, 600});
    m.pages = {eq, sub};

    const QString echo = QStringLiteral("C_ScrollBar3");
    const QString reverb = QStringLiteral("C_ScrollBar2");
    console::FramePages &e = w.effectPages;
    for (int i = 0; i <= 7; ++i)
        e.frameControls.push_back(console::element(echo, i));
    for (int i = 0; i <= 6; ++i)
        e.frameControls.push_back(console::element(reverb, i));
    e.headerBox = QStringLiteral("Text4");
    e.strips = QStringList{QStringLiteral("Picture4"), QStringLiteral("Picture5")};
    e.pages = {
        {row(echo, 0, 7, 100, 1260, 70), kEffectHeader0, QStringLiteral("Picture4")},
        {row(reverb, 0, 6, 80, 1463, 70), kEffectHeader1, QStringLiteral("Picture5")},
    };
    w.lockNote = QStringLiteral("Label7");
}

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
    addVolumeFaders(w);
    addStrips(w);
    w.micHeaderBox = QStringLiteral("Text3");
    w.micHeaderText = kMicHeader;
    addPages(w);
    w.initialLogText = QStringLiteral("Double-click the empty display can be stretched or wide");
    w.exitQuestion = QStringLiteral("You sure you want to exit the application ?");
    w.portChooserKey = true;
    w.notAvailableWarning = QStringLiteral("This item is not available. ");
    w.resetDoneMessage = QStringLiteral("All settings have been reset. ");
    return w;
}

} // namespace console_large
