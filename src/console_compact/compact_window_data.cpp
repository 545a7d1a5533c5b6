/*
 * Describes the compact console's window for the shared console window code. controls() lists
 * every control with its place and size. musicPages and effectPages group the controls of Frame1
 * and Frame2 into pages, each with its header text and strip. strips gives each header strip its
 * captions, and compactWindowDesign puts all of these together in WindowDesign's field order.
 * Switches and captions left at 0,0 here, and faders given no position function, are placed by
 * those pages; the microphone faders have no pages and get their positions directly.
 */
#include "console_compact/compact_model_parts.h"

#include "console_common/design_shorthands.h"

#include <tuple>

namespace console_compact {

using namespace console;

namespace {

// Column titles as text, as the hidden header boxes hold them.
const QString kMusicHeader0 = QStringLiteral("     57Hz          134Hz         400Hz         1KHz         2.5KHz        6.3KHz         16KHz      MUC LowCut");
// Header text of the music frame's second tab: musicPages gives kMusicHeader0 to the equaliser tab
// and this one to the auxiliary tab, while kMicHeader goes straight to Text3 and kEffectHeader to
// the effect frame's only page.
const QString kMusicHeader1 = QStringLiteral("               C Music Vol       C Mic Vol        SUB Freq      SUB MinOn Vol       SUB Vol        Out Limit");
const QString kMicHeader = QStringLiteral("    MIC LowCut     57Hz       134Hz       400Hz        1KHz       2.5KHz       6.3KHz      10KHz     MIC Treble");
const QString kEffectHeader = QStringLiteral("   Echo Mode   Echo L_Cut   Echo Dly    Echo Rep    Echo Vol     Rev Vol    Rev L_Cut    Rev Time     Rev Dly");

// Colours passed on unchanged: kFrameBack to both frames, kSwitchCaption to the two switch
// captions inside Frame1, and kPanelCaption to the EX: and FBX: captions.
constexpr quint32 kFrameBack = 0x3F3F3D;
constexpr quint32 kSwitchCaption = 0x80FFFF;
constexpr quint32 kPanelCaption = 0x00C0C0;
// Every compact fader has the short layout.
constexpr int kFaderHeight = 1500;

// The three preset lists share left 2220 and size 1050 x 240, differ only in top (750, 2752,
// 4762), and each has showSize set.
ControlDesign presetList(const QString &name, int top)
{
    ControlDesign d = designControl(console::single(name), ControlKind::ComboBox, 2220, top, 1050, 240);
    d.showSize = true;
    return d;
}

// A switch of 840 x 345; an empty frame puts it on the window itself, and invert goes to
// valueInvert, which is set only for C_FlagBar2 and C_FlagBar4.
ControlDesign onOff(const QString &name, const QString &frame, int left, int top, bool invert)
{
    ControlDesign d = designControl(console::single(name), ControlKind::FlagBar, left, top, 840, 345);
    d.frame = frame;
    d.valueInvert = invert;
    return d;
}

std::vector<ControlDesign> controls()
{
    std::vector<ControlDesign> c;
    const QString frame1 = QStringLiteral("Frame1");
    const QString frame2 = QStringLiteral("Frame2");

    c.push_back(designLabel(console::single(QStringLiteral("Label5")), 11640, 210, 2595, 495,
                            QStringLiteral("NOX-7400PE"), 0xE0E0E0));

    c.push_back(presetList(QStringLiteral("C_ComboBox1"), 750));
    c.push_back(presetList(QStringLiteral("C_ComboBox2"), 2752));
    c.push_back(presetList(QStringLiteral("C_ComboBox3"), 4762));

    // Music page tabs: equaliser and auxiliary.
    console::addPageTabs(c, {QStringLiteral("均衡"), QStringLiteral("辅助")},
                         {{{5940, 750, 825}, {7200, 750, 765}}});
    // The two frames, where the load puts them; Frame2 takes Frame1's size.
    console::addFrames(c, 380, {1000, 5020}, 10200, 1500, kFrameBack);

    // Music faders: the auxiliary page's six stand 1500 apart and are wider.
    console::addFaders(c, QStringLiteral("C_ScrollBar7"), 0, 13, frame1, kFaderHeight,
                       [](int i) { return i < 8 ? 1095 : 1455; });
    // Both switches sit at 0,0 in Frame1 here; musicPages' auxiliary tab moves them to 300,450 and
    // 300,1150, and only that tab lists them as shown.
    c.push_back(onOff(QStringLiteral("C_FlagBar2"), frame1, 0, 0, true));
    c.push_back(onOff(QStringLiteral("C_FlagBar3"), frame1, 0, 0, false));
    for (const auto &[name, width, caption] :
         {std::tuple{QStringLiteral("Label3"), 1065, QStringLiteral("EFF In C")},
          std::tuple{QStringLiteral("Label6"), 1275, QStringLiteral("SUB Invert")}}) {
        // The captions also start at 0,0; the auxiliary tab places them at 200,250 and 200,950,
        // each 200 above its switch.
        ControlDesign l = designLabel(console::single(name), 0, 0, width, 285, caption, kSwitchCaption);
        l.frame = frame1;
        c.push_back(l);
    }

    // Picture1 and Picture2 both stand over the music frame; musicPages lists both as its strips
    // and names one for each tab.
    c.push_back(designStrip(QStringLiteral("Picture1"), 940, 1040, 9615, false));
    c.push_back(designStrip(QStringLiteral("Picture2"), 2080, 1020, 8475, false));
    c.push_back(designStrip(QStringLiteral("Picture3"), 700, 3030, 9735, true));
    c.push_back(designStrip(QStringLiteral("Picture5"), 780, 5040, 9675, false));

    // Microphone faders, where the load puts them; the last one is wider.
    console::addFaders(c, QStringLiteral("C_ScrollBar1"), 0, 8, QString(), kFaderHeight,
                       [](int i) { return i < 8 ? 1095 : 1485; },
                       [](int i) { return QPoint(380 + 1100 * i, 3046); });

    // The effect faders are all 1155 wide and get no position here; effectPages places them in one
    // row.
    console::addFaders(c, QStringLiteral("C_ScrollBar2"), 0, 8, frame2, kFaderHeight,
                       [](int) { return 1155; });

    // Channel volumes.
    console::addFaders(c, QStringLiteral("C_ScrollBar4"), 0, 2, QString(), kFaderHeight,
                       [](int) { return 1095; },
                       [](int i) { return QPoint(10980, std::array{1020, 3000, 5040}[size_t(i)]); });

    // Key-shift selector; its middle position is on.
    console::addKeyShiftSelector(c, {1950, 2715, 3480, 4260, 5025, 5790, 6555, 7320, 8100, 8865, 9630}, 6990);

    // Input select.
    console::addInputSelect(c, {QPoint(1980, 7425), QPoint(2880, 7425), QPoint(3780, 7425)},
                            {11, 13, 12}, 3);

    // EX and FBX with their captions.
    c.push_back(designLabel(console::single(QStringLiteral("Label8")), 5280, 7490, 675, 375,
                            QStringLiteral("EX:"), kPanelCaption));
    // EX is not inverted, while FBX below is; each caption stands to the left of its switch, 420
    // before EX and 550 before FBX.
    c.push_back(onOff(QStringLiteral("C_FlagBar1"), QString(), 5700, 7440, false));
    c.push_back(designLabel(console::single(QStringLiteral("Label9")), 6660, 7490, 615, 375,
                            QStringLiteral("FBX:"), kPanelCaption));
    c.push_back(onOff(QStringLiteral("C_FlagBar4"), QString(), 7210, 7440, true));

    // Mute, lock and reset stand 720 apart, on the same top, 7425, as the input-select row.
    console::addMuteLockReset(c, {8220, 8940, 9660}, 7425);
    console::addWholeSetButtons(c, {QStringLiteral("读取"), QStringLiteral("上传"),
                                    QStringLiteral("导入"), QStringLiteral("保存")},
                                {11160, 12510}, {7020, 7380});
    console::addProgressAndStatus(c, QRect(0, 8100, 11370, 345), QPoint(11160, 8100),
                                  QStringLiteral("未连接"));
    // Three header boxes in the order music, microphone, effect; the music box's top of 1040 is
    // Picture1's top, and the microphone box's 3046 is the microphone faders' top.
    console::addHeaderBoxes(c, {{{590, 1040, 10005}, {420, 3046, 10185}, {560, 5060, 10065}}});
    return c;
}

// frameControls names the 14 music faders (0..13, the same range addFaders created) plus the two
// switches and their captions. The equaliser tab places faders 0..7, and the auxiliary tab places
// 8..13 plus those four extras at fixed points.
console::FramePages musicPages()
{
    const QString music = QStringLiteral("C_ScrollBar7");
    const ControlRef effIn = console::single(QStringLiteral("C_FlagBar2"));
    const ControlRef subInvert = console::single(QStringLiteral("C_FlagBar3"));
    const ControlRef effInLabel = console::single(QStringLiteral("Label3"));
    const ControlRef subInvertLabel = console::single(QStringLiteral("Label6"));

    console::FramePages m;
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
    return m;
}

// Only one page, so this frame has no tab switching: the nine effect faders 0..8 in a row,
// kEffectHeader in Text4 and Picture5 as the strip.
console::FramePages effectPages()
{

    console::FramePages e;
    for (int i = 0; i <= 8; ++i)
        e.frameControls.push_back(console::element(QStringLiteral("C_ScrollBar2"), i));
    e.headerBox = QStringLiteral("Text4");
    e.strips = QStringList{QStringLiteral("Picture5")};
    e.pages = {{placementRow(QStringLiteral("C_ScrollBar2"), 0, 8, 80, 1100, 24), kEffectHeader,
                QStringLiteral("Picture5")}};
    return e;
}

// Captions per strip in fader order: 8 for Picture1, 6 for Picture2 and 9 each for Picture3 and
// Picture5, the same counts as the fader rows under them.
std::vector<console::HeaderStrip> strips()
{
    return {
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

// Aggregate initialisation, so the values must keep WindowDesign's field order. The microphone row
// has no FramePages; its header box Text3 takes kMicHeader directly, while Text2 and Text4 are
// filled through their pages.
console::WindowDesign compactWindowDesign()
{
    return console::WindowDesign{
        QStringLiteral("Pelliquor"),
        13845, // client area
        8445,
        controls(),
        console::channelVolumeFaders(80, {QStringLiteral("Max"), QStringLiteral("Mid"),
                                          QStringLiteral("Min")}),
        false, // every fader short
        strips(),
        QStringLiteral("Text3"),
        kMicHeader,
        musicPages(),
        effectPages(),
        QString(), // no locked effect presets, no lock note
        QStringLiteral("双击清空显示 , 可拉长或宽"),
        QStringLiteral("确定要退出应用程序吗？"),
        false, // no port chooser key
        QStringLiteral("不可用！"),
        QStringLiteral("已复位所有设置值！"),
    };
}

} // namespace console_compact
