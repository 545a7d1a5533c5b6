#include "console_compact/compact_model_parts.h"

#include "console_common/design_shorthands.h"

#include <tuple>

namespace console_compact {

using console::ControlDesign;
using console::ControlKind;
using console::ControlRef;
using console::designControl;
using console::designFader;
using console::designLabel;
using console::designStrip;
using console::placementRow;

namespace {

// Column titles as text, as the hidden header boxes hold them.
const QString kMusicHeader0 = QStringLiteral("     57Hz          134Hz         400Hz         1KHz         2.5KHz        6.3KHz         16KHz      MUC LowCut");
const QString kMusicHeader1 = QStringLiteral("               C Music Vol       C Mic Vol        SUB Freq      SUB MinOn Vol       SUB Vol        Out Limit");
const QString kMicHeader = QStringLiteral("    MIC LowCut     57Hz       134Hz       400Hz        1KHz       2.5KHz       6.3KHz      10KHz     MIC Treble");
const QString kEffectHeader = QStringLiteral("   Echo Mode   Echo L_Cut   Echo Dly    Echo Rep    Echo Vol     Rev Vol    Rev L_Cut    Rev Time     Rev Dly");

constexpr quint32 kFrameBack = 0x3F3F3D;
constexpr quint32 kSwitchCaption = 0x80FFFF;
constexpr quint32 kPanelCaption = 0x00C0C0;
// Every compact fader has the short layout.
constexpr int kFaderHeight = 1500;

ControlDesign presetList(const QString &name, int top)
{
    ControlDesign d = designControl(console::single(name), ControlKind::ComboBox, 2220, top, 1050, 240);
    d.showSize = true;
    return d;
}

ControlDesign onOff(const QString &name, const QString &frame, int left, int top, bool invert)
{
    ControlDesign d = designControl(console::single(name), ControlKind::FlagBar, left, top, 840, 345);
    d.frame = frame;
    d.valueInvert = invert;
    return d;
}

void addControls(console::WindowDesign &w)
{
    auto &c = w.controls;
    const QString frame1 = QStringLiteral("Frame1");
    const QString frame2 = QStringLiteral("Frame2");

    c.push_back(designLabel(console::single(QStringLiteral("Label5")), 11640, 210, 2595, 495,
                      QStringLiteral("NOX-7400PE"), 0xE0E0E0));

    c.push_back(presetList(QStringLiteral("C_ComboBox1"), 750));
    c.push_back(presetList(QStringLiteral("C_ComboBox2"), 2752));
    c.push_back(presetList(QStringLiteral("C_ComboBox3"), 4762));

    // Music page tabs: equaliser and auxiliary.
    ControlDesign tab0 = designControl(console::element(QStringLiteral("C_Option1"), 0), ControlKind::Option,
                                 5940, 750, 825, 255);
    tab0.caption = QStringLiteral("均衡");
    tab0.value = true;
    c.push_back(tab0);
    ControlDesign tab1 = designControl(console::element(QStringLiteral("C_Option1"), 1), ControlKind::Option,
                                 7200, 750, 765, 255);
    tab1.caption = QStringLiteral("辅助");
    c.push_back(tab1);

    // The two frames, where the load puts them; Frame2 takes Frame1's size.
    for (const auto &[name, top] : {std::pair{frame1, 1000}, std::pair{frame2, 5020}}) {
        ControlDesign f = designControl(console::single(name), ControlKind::Frame, 380, top, 10200, 1500);
        f.borderless = true;
        f.backColour = kFrameBack;
        c.push_back(f);
    }

    // Music faders: the auxiliary page's six stand 1500 apart and are wider.
    for (int i = 0; i <= 13; ++i)
        c.push_back(designFader(QStringLiteral("C_ScrollBar7"), i, frame1, i < 8 ? 1095 : 1455, kFaderHeight));
    c.push_back(onOff(QStringLiteral("C_FlagBar2"), frame1, 0, 0, true));
    c.push_back(onOff(QStringLiteral("C_FlagBar3"), frame1, 0, 0, false));
    for (const auto &[name, width, caption] :
         {std::tuple{QStringLiteral("Label3"), 1065, QStringLiteral("EFF In C")},
          std::tuple{QStringLiteral("Label6"), 1275, QStringLiteral("SUB Invert")}}) {
        ControlDesign l = designLabel(console::single(name), 0, 0, width, 285, caption, kSwitchCaption);
        l.frame = frame1;
        c.push_back(l);
    }

    c.push_back(designStrip(QStringLiteral("Picture1"), 940, 1040, 9615, false));
    c.push_back(designStrip(QStringLiteral("Picture2"), 2080, 1020, 8475, false));
    c.push_back(designStrip(QStringLiteral("Picture3"), 700, 3030, 9735, true));
    c.push_back(designStrip(QStringLiteral("Picture5"), 780, 5040, 9675, false));

    // Microphone faders, where the load puts them; the last one is wider.
    for (int i = 0; i <= 8; ++i) {
        ControlDesign f = designFader(QStringLiteral("C_ScrollBar1"), i, QString(), i < 8 ? 1095 : 1485, kFaderHeight);
        f.left = 380 + 1100 * i;
        f.top = 3046;
        c.push_back(f);
    }

    for (int i = 0; i <= 8; ++i)
        c.push_back(designFader(QStringLiteral("C_ScrollBar2"), i, frame2, 1155, kFaderHeight));

    // Channel volumes.
    const int volumeTops[3] = {1020, 3000, 5040};
    for (int i = 0; i < 3; ++i) {
        ControlDesign f = designFader(QStringLiteral("C_ScrollBar4"), i, QString(), 1095, kFaderHeight);
        f.left = 10980;
        f.top = volumeTops[i];
        c.push_back(f);
    }

    // Key-shift selector; its middle position is on.
    const int shiftLeft[11] = {1950, 2715, 3480, 4260, 5025, 5790, 6555, 7320, 8100, 8865, 9630};
    for (int i = 0; i <= 10; ++i) {
        ControlDesign o = designControl(console::element(QStringLiteral("C_OptionEx1"), i),
                                  ControlKind::OptionEx, shiftLeft[i], 6990, 540, 330);
        o.buttonIndex = i;
        if (i == 5)
            o.value = true;
        c.push_back(o);
    }

    // Input select.
    const int inputPicture[3] = {11, 13, 12};
    for (int i = 0; i < 3; ++i) {
        ControlDesign o = designControl(console::element(QStringLiteral("C_OptionEx2"), i),
                                  ControlKind::OptionEx, 1980 + 900 * i, 7425, 660, 330);
        o.buttonIndex = inputPicture[i];
        if (i == 1)
            o.value = true;
        c.push_back(o);
    }

    // EX and FBX with their captions.
    c.push_back(designLabel(console::single(QStringLiteral("Label8")), 5280, 7490, 675, 375,
                      QStringLiteral("EX:"), kPanelCaption));
    c.push_back(onOff(QStringLiteral("C_FlagBar1"), QString(), 5700, 7440, false));
    c.push_back(designLabel(console::single(QStringLiteral("Label9")), 6660, 7490, 615, 375,
                      QStringLiteral("FBX:"), kPanelCaption));
    c.push_back(onOff(QStringLiteral("C_FlagBar4"), QString(), 7210, 7440, true));

    // MUTE, LOCK, reset all.
    for (int i = 0; i < 3; ++i) {
        ControlDesign o = designControl(console::element(QStringLiteral("C_OptionEx3"), i),
                                  ControlKind::OptionEx, 8220 + 720 * i, 7425, 795, 450);
        o.buttonIndex = 14 + i;
        c.push_back(o);
    }

    const QString buttonCaptions[4] = {QStringLiteral("读取"), QStringLiteral("上传"),
                                       QStringLiteral("导入"), QStringLiteral("保存")};
    for (int i = 0; i < 4; ++i) {
        ControlDesign b = designControl(console::element(QStringLiteral("C_Button1"), i), ControlKind::Button,
                                  i < 2 ? 11160 : 12510, i % 2 == 0 ? 7020 : 7380, 945, 390);
        b.caption = buttonCaptions[i];
        b.buttonIndex = 0;
        c.push_back(b);
    }

    c.push_back(designControl(console::single(QStringLiteral("C_ProgressBar1")), ControlKind::ProgressBar,
                        0, 8100, 11370, 345));

    ControlDesign status = designLabel(console::single(QStringLiteral("Label4")), 11160, 8100, 2775, 375,
                                 QStringLiteral("未连接"), 0xFFFF00);
    status.centred = true;
    c.push_back(status);

    c.push_back(console::designHeaderBox(QStringLiteral("Text2"), 590, 1040, 10005));
    c.push_back(console::designHeaderBox(QStringLiteral("Text3"), 420, 3046, 10185));
    c.push_back(console::designHeaderBox(QStringLiteral("Text4"), 560, 5060, 10065));
}

void addPages(console::WindowDesign &w)
{
    const QString music = QStringLiteral("C_ScrollBar7");
    const ControlRef effIn = console::single(QStringLiteral("C_FlagBar2"));
    const ControlRef subInvert = console::single(QStringLiteral("C_FlagBar3"));
    const ControlRef effInLabel = console::single(QStringLiteral("Label3"));
    const ControlRef subInvertLabel = console::single(QStringLiteral("Label6"));

    console::FramePages &m = w.musicPages;
    for (int i = 0; i <= 13; ++i)
        m.frameControls.push_back(console::element(music, i));
    m.frameControls.insert(m.frameControls.end(), {effIn, subInvert, effInLabel, subInvertLabel});
    m.headerBox = QStringLiteral("Text2");
    m.strips = QStringList{QStringLiteral("Picture1"), QStringLiteral("Picture2")};
    // Tab 0: the seven bands and the low cut. Tab 1: levels, subwoofer,
    // limiter and the two switches, "EFF In C" above "SUB Invert".
    console::PageDescription eq{placementRow(music, 0, 7, 80, 1260, 24), kMusicHeader0, QStringLiteral("Picture1")};
    console::PageDescription aux{placementRow(music, 8, 13, 1500, 1500, 24), kMusicHeader1,
                                 QStringLiteral("Picture2")};
    aux.shown.insert(aux.shown.end(), {{effIn, 300, 450}, {subInvert, 300, 1150},
                                       {effInLabel, 200, 250}, {subInvertLabel, 200, 950}});
    m.pages = {eq, aux};

    console::FramePages &e = w.effectPages;
    for (int i = 0; i <= 8; ++i)
        e.frameControls.push_back(console::element(QStringLiteral("C_ScrollBar2"), i));
    e.headerBox = QStringLiteral("Text4");
    e.strips = QStringList{QStringLiteral("Picture5")};
    e.pages = {{placementRow(QStringLiteral("C_ScrollBar2"), 0, 8, 80, 1100, 24), kEffectHeader,
                QStringLiteral("Picture5")}};
}

void addStrips(console::WindowDesign &w)
{
    w.strips = {
        {QStringLiteral("Picture1"),
         {QStringLiteral("57Hz"), QStringLiteral("134Hz"), QStringLiteral("400Hz"),
          QStringLiteral("1KHz"), QStringLiteral("2.5KHz"), QStringLiteral("6.3KHz"),
          QStringLiteral("16KHz"), QStringLiteral("MUC LowCut")}},
        {QStringLiteral("Picture2"),
         {QStringLiteral("C Music Vol"), QStringLiteral("C Mic Vol"), QStringLiteral("SUB Freq"),
          QStringLiteral("SUB MinOn Vol"), QStringLiteral("SUB Vol"), QStringLiteral("Out Limit")}},
        {QStringLiteral("Picture3"),
         {QStringLiteral("MIC LowCut"), QStringLiteral("57Hz"), QStringLiteral("134Hz"),
          QStringLiteral("400Hz"), QStringLiteral("1KHz"), QStringLiteral("2.5KHz"),
          QStringLiteral("6.3KHz"), QStringLiteral("10KHz"), QStringLiteral("MIC Treble")}},
        {QStringLiteral("Picture5"),
         {QStringLiteral("Echo Mode"), QStringLiteral("Echo L_Cut"), QStringLiteral("Echo Dly"),
          QStringLiteral("Echo Rep"), QStringLiteral("Echo Vol"), QStringLiteral("Rev Vol"),
          QStringLiteral("Rev L_Cut"), QStringLiteral("Rev Time"), QStringLiteral("Rev Dly")}},
    };
}

} // namespace

console::WindowDesign compactWindowDesign()
{
    console::WindowDesign w;
    w.caption = QStringLiteral("Pelliquor");
    w.clientWidth = 13845;
    w.clientHeight = 8445;
    w.tallFaders = false;
    addControls(w);
    w.volumeFaders = console::channelVolumeFaders(
        80, {QStringLiteral("Max"), QStringLiteral("Mid"), QStringLiteral("Min")});
    addStrips(w);
    w.micHeaderBox = QStringLiteral("Text3");
    w.micHeaderText = kMicHeader;
    addPages(w);
    w.initialLogText = QStringLiteral("双击清空显示 , 可拉长或宽");
    w.exitQuestion = QStringLiteral("确定要退出应用程序吗？");
    w.portChooserKey = false;
    w.notAvailableWarning = QStringLiteral("不可用！");
    w.resetDoneMessage = QStringLiteral("已复位所有设置值！");
    return w;
}

} // namespace console_compact
