/*
 * Assembles the large console's picture set: a backdrop with panels, captions and a rule, five
 * header strips from stripPlans, six group strips and a normal-mode panel, the window icons, and
 * every control's place. The backdrop is built first because drawGroupStrip and drawNormalPanel
 * take it as their source. Header strips are sorted into two mock-up layers, normal and group, by
 * which fader page they title. The same layer numbers mark the faders and labels that appear on
 * only one page. Places start in twips and become window pixels through the twips layout helpers.
 */
#include "large_console_pictures.h"

#include "backdrop.h"
#include "control_places.h"
#include "header_strip.h"
#include "look.h"
#include "mode_panels.h"
#include "strip_plan.h"
#include "twips_layout.h"
#include "window_icon.h"

namespace picture_maker {

namespace {

// Mock-up layers: normal mode with music page 0 and the echo A/B page, and
// group mode with music page 1 and the echo and reverb page.
constexpr int kNormalLayer = 0;
// These values index set.mockupLayers, which makeLargeConsolePictures fills as {normal, group} in
// that order.
constexpr int kGroupLayer = 1;

// Both frames are 10200 by 1780 twips. Their top-left corners, through origin(), serve as
// containers for the music and effect faders and for Picture1, 2, 4 and 5.
const TwipsPlace kFrame1{1100, 1200, 10200, 1780};
const TwipsPlace kFrame2{1100, 6000, 10200, 1780};
// Every fader uses kFaderWidth except C_ScrollBar2, whose faders are 1155 twips wide.
constexpr double kFaderHeight = 1660;
constexpr double kFaderWidth = 1095;

// Rows of the window: music, microphone, effect. Each row has a header with
// the preset list and the faders below it.
struct Row
{
    // top and height are in window pixels. headerRule goes to the row's fader and volume panels,
    // and the start-settings panel begins at it.
    int top;
    int height;
    int headerRule;
};
const Row kRows[3] = {{46, 159, 77}, {208, 155, 237}, {367, 158, 397}};

// After each strip's place and container come the first left edge and step, in twips, of the
// faders it titles. For example, Picture1's 80 and 1260 match C_ScrollBar7(0..7) at 80 + 1260·i,
// and Picture5's 80 and 1463 match C_ScrollBar2.
QList<StripPlan> stripPlans()
{
    // The microphone faders sit in no frame, so Picture3 measures from the window's corner,
    // matching C_ScrollBar1 at 1180 + 1100·i.
    const QPoint window(0, 0);
    return {
        {QStringLiteral("Picture1"), 645, {1420, 1230, 9675, 215}, origin(kFrame1), 80, 1260,
         {QStringLiteral("MUC LowCut"), QStringLiteral("57Hz"), QStringLiteral("134Hz"), QStringLiteral("400Hz"),
          QStringLiteral("1KHz"), QStringLiteral("2.5KHz"), QStringLiteral("6.3KHz"), QStringLiteral("16K")}},
        {QStringLiteral("Picture2"), 467, {3460, 1260, 7005, 215}, origin(kFrame1), 2000, 3000,
         {QStringLiteral("SUB Freq"), QStringLiteral("SUB MinOn Vol"), QStringLiteral("SUB Vol")}},
        {QStringLiteral("Picture3"), 653, {1500, 3640, 9795, 215}, window, 1180, 1100,
         {QStringLiteral("MIC LowCut"), QStringLiteral("57Hz"), QStringLiteral("134Hz"), QStringLiteral("400Hz"),
          QStringLiteral("1KHz"), QStringLiteral("2.5KHz"), QStringLiteral("6.3KHz"), QStringLiteral("10KHz"),
          QStringLiteral("MIC Treble")}},
        {QStringLiteral("Picture4"), 657, {1470, 6060, 9855, 215}, origin(kFrame2), 100, 1260,
         {QStringLiteral("Echo-A Dly"), QStringLiteral("Echo-A REP"), QStringLiteral("Echo-A Vol"),
          QStringLiteral("Echo-B Vol"), QStringLiteral("Echo-B H_Cut"), QStringLiteral("Echo-B L&R"),
          QStringLiteral("Echo-B Rep"), QStringLiteral("Echo-B Dly")}},
        {QStringLiteral("Picture5"), 653, {1560, 6040, 9795, 215}, origin(kFrame2), 80, 1463,
         {QStringLiteral("Echo Dly"), QStringLiteral("Echo REP"), QStringLiteral("Echo VOL"), QStringLiteral("REV VOL"),
          QStringLiteral("REV Time"), QStringLiteral("REV Dly"), QStringLiteral("REV H_Cut")}},
    };
}

// Each row gets three panels (faders, volume, start settings), and one more covers the bottom
// controls, thirteen in all.
QList<Panel> panels()
{
    QList<Panel> panels;
    for (const Row &row : kRows) {
        // For the music row, bottom is 46 + 159 = 205, so its start-settings panel spans y 77 to
        // 205, a height of 128.
        const int bottom = row.top + row.height;
        // The group's faders, flush with its frame on the left.
        panels.append({QRect(73, row.top, 696, row.height), row.headerRule});
        // This is the volume column. The VOLUME captions at x 814, 60 wide, fall inside its span
        // from 797 to 890.
        panels.append({QRect(797, row.top, 94, row.height), row.headerRule});
        // The start settings have no header; their panel begins at the rule.
        panels.append({QRect(897, row.headerRule, 100, bottom - row.headerRule), -1});
    }
    // Key shift, input, switches and buttons.
    panels.append({QRect(8, 552, 989, 91), -1});
    return panels;
}

BackdropSpec backdropSpec()
{
    BackdropSpec spec;
    spec.size = QSize(1010, 694);
    spec.seed = 1002674;
    spec.panels = panels();
    // Group names left of their preset lists, VOLUME over the volume fader,
    // names for the bottom row's selectors and for the switches, which have
    // no text of their own.
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    // Centred captions sit over the volume column and the switches. Right-aligned ones end just
    // before the list or selector they name.
    const int centred = Qt::AlignCenter;
    spec.captions = {
        {QStringLiteral("MUSIC"), QRect(150, 54, 112, 19), right},
        {QStringLiteral("MICROPHONE"), QRect(150, 213, 112, 19), right},
        {QStringLiteral("EFFECT"), QRect(150, 375, 112, 19), right},
        {QStringLiteral("VOLUME"), QRect(814, 54, 60, 19), centred},
        {QStringLiteral("VOLUME"), QRect(814, 213, 60, 19), centred},
        {QStringLiteral("VOLUME"), QRect(814, 375, 60, 19), centred},
        {QStringLiteral("KEY"), QRect(20, 568, 106, 22), right},
        {QStringLiteral("INPUT"), QRect(20, 597, 106, 22), right},
        {QStringLiteral("FBX"), QRect(404, 625, 56, 12), centred},
        {QStringLiteral("EX"), QRect(484, 625, 56, 12), centred},
        {QStringLiteral("SAVE MODE"), QRect(584, 625, 68, 12), centred},
    };
    // A single rule runs across the window at y 41, just above the music row's top at 46.
    spec.rules = {QLine(8, 41, 996, 41)};
    return spec;
}

// The side panels' hot zones, in twips relative to the panel.
const double kGroupButtonTops[6] = {100, 1335, 2610, 3900, 5160, 6430};

GroupStripSpec groupStripSpec()
{
    GroupStripSpec spec;
    spec.size = QSize(60, 473);
    // The strip's top-left is at the same twips corner, (216, 806), as the Picture7 control place.
    spec.place = QPoint(toPixels(216), toPixels(806));
    spec.normalTab = zoneRect(0, 360, 100, 1880);
    // There is one button zone per entry of kGroupButtonTops, each 440 twips tall. These six match
    // the B1 to B6 pictures drawn for g from 0 to 5.
    for (double top : kGroupButtonTops)
        spec.buttons.append(zoneRect(400, 870, top, top + 440));
    // GROUP stands where the normal-mode panel has its GROUP tab, so that
    // the mode names keep their places when the panels swap.
    spec.groupWord = QRect(QPoint(spec.normalTab.left(), 131), QPoint(spec.normalTab.right(), 257));
    return spec;
}

NormalPanelSpec normalPanelSpec()
{
    NormalPanelSpec spec;
    spec.size = QSize(109, 484);
    // The panel's corner matches the Picture8 control place at (200, 680) twips.
    spec.place = QPoint(toPixels(200), toPixels(680));
    spec.groupTab = zoneRect(30, 360, 2100, 4000);
    // NORMAL stands where the group strip has its NORMAL tab.
    spec.normalWord = QRect(QPoint(spec.groupTab.left(), 16), QPoint(spec.groupTab.right(), 134));
    return spec;
}

// Every control of the window at the place its design or load gives it.
QList<ControlPlace> controlPlaces()
{
    QList<ControlPlace> cs;
    const QPoint f1 = origin(kFrame1);
    const QPoint f2 = origin(kFrame2);
    // bgr reads 0x00BBGGRR. 0x7F7F7F is the same grey in either order, while 0x71DDC0 becomes a
    // green with red 0xC0 and blue 0x71.
    const QColor listGrey = bgr(0x7F7F7F);
    const QColor boxGreen = bgr(0x71DDC0);

    ControlPlace model = labelled(control(QStringLiteral("Label5"), {12720, 80, 2595, 495}), QColor(),
                                  QStringLiteral(" Q - 5"), bgr(0xE0E0E0));
    model.checked = false; // a transparent label that runs past the window's edge
    cs << model;

    cs << labelled(control(QStringLiteral("C_ComboBox1"), {4080, 810, 1050, 285}), listGrey,
                   QStringLiteral("MUSIC1"), bgr(0xFFFFC0));
    cs << labelled(control(QStringLiteral("C_Option1(0)"), {8220, 855, 1305, 260}), listGrey,
                   QStringLiteral("Balanced"), bgr(0x00FFFF));
    cs << labelled(control(QStringLiteral("C_Option1(1)"), {9540, 855, 765, 260}), listGrey, QStringLiteral("Aid"),
                   bgr(0x3E4040));
    // The frames are placed relative to the window and filled as panels. The faders inside them
    // take the frame's origin as their container.
    ControlPlace frame1 = control(QStringLiteral("Frame1"), kFrame1);
    frame1.fill = colours::panel;
    cs << frame1;
    // Faders 0 to 7 sit in Frame1 at 80 + 1260·i twips on the normal page. Fader 7 starts at 80 +
    // 8820 = 8900.
    for (int i = 0; i <= 7; ++i)
        cs << fader(QStringLiteral("C_ScrollBar7(%1)").arg(i), {80.0 + 1260 * i, 70, kFaderWidth, kFaderHeight}, f1,
                    kNormalLayer);
    // Faders 8 to 10 share the array but appear only in group mode. For i = 9, the left edge is
    // 2000 + 3000·1 = 5000 twips.
    for (int i = 8; i <= 10; ++i)
        cs << fader(QStringLiteral("C_ScrollBar7(%1)").arg(i), {2000.0 + 3000 * (i - 8), 70, kFaderWidth, kFaderHeight},
                    f1, kGroupLayer);
    // The sub-invert switch and its label appear only on the group layer, beside the group-page
    // faders in Frame1.
    ControlPlace subSwitch = labelled(control(QStringLiteral("C_FlagBar3"), {300, 800, 840, 345}, f1),
                                      QColor(0xf4, 0xf4, 0xf4), QString(), QColor());
    subSwitch.onlyLayer = kGroupLayer;
    ControlPlace subLabel = labelled(control(QStringLiteral("Label6"), {200, 600, 1275, 285}, f1), QColor(),
                                     QStringLiteral("SUB Invert"), bgr(0x80FFFF));
    subLabel.onlyLayer = kGroupLayer;
    cs << subSwitch << subLabel;

    cs << labelled(control(QStringLiteral("C_ComboBox2"), {4080, 3200, 1050, 285}), listGrey, QStringLiteral("MIC1"),
                   bgr(0xFFFFC0));
    // An empty container and layer -1 place these faders relative to the window and show them in
    // both layers.
    for (int i = 0; i <= 8; ++i)
        cs << fader(QStringLiteral("C_ScrollBar1(%1)").arg(i), {1180.0 + 1100 * i, 3660, kFaderWidth, kFaderHeight},
                    QPoint(), -1);
    // The microphone faders are up to 1485 twips wide; the widest reach this far.
    cs << control(QStringLiteral("C_ScrollBar1 at their widest"), {1180, 3660, 8800 + 1485, kFaderHeight});

    cs << labelled(control(QStringLiteral("C_ComboBox3"), {4080, 5630, 1050, 285}), listGrey, QStringLiteral("KTV1"),
                   bgr(0xFFFFC0));
    // The "can not be modified" note appears only in group mode.
    ControlPlace locked = labelled(control(QStringLiteral("Label7"), {5340, 5670, 2175, 195}), QColor(),
                                   QStringLiteral("(Can not be modified)"), bgr(0x00C0C0));
    locked.onlyLayer = kGroupLayer;
    cs << locked;
    ControlPlace frame2 = control(QStringLiteral("Frame2"), kFrame2);
    frame2.fill = colours::panel;
    cs << frame2;
    // The normal-page effect faders step 1260 from 100. The group-page ones below step 1463 from
    // 80 and are 1155 wide, so fader 6 reaches 80 + 8778 + 1155 = 10013 twips.
    for (int i = 0; i <= 7; ++i)
        cs << fader(QStringLiteral("C_ScrollBar3(%1)").arg(i), {100.0 + 1260 * i, 70, kFaderWidth, kFaderHeight}, f2,
                    kNormalLayer);
    for (int i = 0; i <= 6; ++i)
        cs << fader(QStringLiteral("C_ScrollBar2(%1)").arg(i), {80.0 + 1463 * i, 70, 1155, kFaderHeight}, f2,
                    kGroupLayer);

    // The first and last row tops equal the tops of kFrame1 and kFrame2.
    const double rowTops[3] = {1200, 3600, 6000};
    const double boxTops[3][3] = {{1515, 2040, 2520}, {3915, 4440, 4920}, {6315, 6840, 7320}};
    const double startTops[3] = {1260, 3640, 6040};
    const QString modes[3] = {QStringLiteral("MUS1"), QStringLiteral("MIC1"), QStringLiteral("KTV1")};
    const QString rowNames[3] = {QStringLiteral(" Min"), QStringLiteral(" Max"), QStringLiteral("Mode")};
    // Each row c gets a volume fader, a Start label, and three Min, Max and Mode lines, each made
    // of a box, a scroll control and a label. These share the index 3·c + r, so the microphone
    // row's Max box is Text1(4).
    for (int c = 0; c < 3; ++c) {
        cs << fader(QStringLiteral("C_ScrollBar4(%1)").arg(c), {12120, rowTops[c], kFaderWidth, kFaderHeight},
                    QPoint(), -1);
        // "Start" is a left-aligned transparent label; its text, not its
        // 975-twip box, has to stay inside the panel.
        cs << labelled(control(QStringLiteral("Label2(%1)").arg(c), {14025, startTops[c], 600, 255}), QColor(),
                       QStringLiteral("Start"), bgr(0xE0E0E0));
        // Min and Max always show 20 and 80. Mode shows the row's own preset name.
        const QString texts[3] = {QStringLiteral("20"), QStringLiteral("80"), modes[c]};
        for (int r = 0; r < 3; ++r) {
            const int i = 3 * c + r;
            cs << labelled(control(QStringLiteral("Text1(%1)").arg(i), {14010, boxTops[c][r], 520, 270}), boxGreen,
                           texts[r], Qt::black);
            cs << labelled(control(QStringLiteral("VScroll1(%1)").arg(i), {14565, boxTops[c][r], 200, 280}),
                           QColor(0xc8, 0xc8, 0xc8), QString(), QColor());
            cs << labelled(control(QStringLiteral("Label1(%1)").arg(i), {13575, boxTops[c][r], 975, 255}), QColor(),
                           rowNames[r], bgr(0xE0E0E0));
        }
    }

    const QStringList keys{QStringLiteral("b5"), QStringLiteral("b4"), QStringLiteral("b3"), QStringLiteral("b2"),
                           QStringLiteral("b1"), QStringLiteral("N"),  QStringLiteral("#1"), QStringLiteral("#2"),
                           QStringLiteral("#3"), QStringLiteral("#4"), QStringLiteral("#5")};
    // Eleven key places lie 936 twips apart from 2040, so #5 at index 10 lands at 2040 + 9360 =
    // 11400.
    QList<QPointF> keyPlaces;
    for (int i = 0; i <= 10; ++i)
        keyPlaces << QPointF(2040.0 + 936 * i, 8520);
    // optionLook(5) lights element 5, the N key. On the next array, optionLook(1) lights BGM.
    cs << controlArray(QStringLiteral("C_OptionEx1"), keyPlaces, {540, 330}, keys, optionLook(5));
    cs << controlArray(QStringLiteral("C_OptionEx2"), {{2040, 8955}, {3330, 8955}, {4560, 8955}}, {660, 330},
                       {QStringLiteral("AUTO"), QStringLiteral("BGM"), QStringLiteral("AUX")}, optionLook(1));
    // Hidden, but its place must still be clear should it be shown.
    cs << control(QStringLiteral("C_OptionEx2(3)"), {4620, 9270, 660, 330});
    cs << labelled(control(QStringLiteral("C_FlagBar4"), {6060, 8980, 840, 345}), QColor(0xf4, 0xf4, 0xf4), QString(),
                   QColor());
    cs << labelled(control(QStringLiteral("C_FlagBar1"), {7260, 8980, 840, 345}), QColor(0xf4, 0xf4, 0xf4), QString(),
                   QColor());
    cs << labelled(control(QStringLiteral("Check1"), {8940, 9000, 660, 330}), QColor(0xff, 0xf0, 0x60),
                   QStringLiteral("Auto"), Qt::red);
    // The Mute, Lock and Reset buttons share one plain look, with no element lit.
    cs << controlArray(QStringLiteral("C_OptionEx3"), {{9840, 8955}, {10635, 8955}, {11400, 8955}}, {630, 360},
                       {QStringLiteral("Mute"), QStringLiteral("Lock"), QStringLiteral("Reset")}, panelButtonLook());
    cs << controlArray(QStringLiteral("C_Button1"), {{12540, 8640}, {12540, 9045}, {13860, 8640}, {13860, 9045}},
                       {945, 390},
                       {QStringLiteral("Read"), QStringLiteral("Upload"), QStringLiteral("Import"),
                        QStringLiteral("Save")},
                       imageButtonLook());
    cs << labelled(control(QStringLiteral("C_ProgressBar1"), {200, 9720, 12135, 375}), bgr(0xC0C0C0),
                   QStringLiteral("0%"), bgr(0xC0FFFF));
    ControlPlace status = labelled(control(QStringLiteral("Label4"), {12120, 9750, 2775, 375}), QColor(),
                                   QStringLiteral("Not connected"), bgr(0xFFFF00));
    // The status label starts at 12120, which is inside the progress bar's span of 200 to 12335.
    status.checked = false; // overlaps the progress bar's end by design
    cs << status;

    // The side panels are pictures taken from the backdrop; the normal-mode
    // panel reaches under the music frame and the microphone faders.
    ControlPlace p7 = control(QStringLiteral("Picture7"), {216, 806, 900, 7095});
    ControlPlace p8 = control(QStringLiteral("Picture8"), {200, 680, 1635, 7260});
    // Unchecked controls are skipped by layoutProblems' panel-edge test, but they are still tested
    // against captions.
    p7.checked = p8.checked = false;
    cs << p7 << p8;
    // Each header strip's place becomes a control, so panel edges and captions are checked against
    // it too.
    for (const StripPlan &plan : stripPlans())
        cs << control(plan.name, plan.place);
    return cs;
}

} // namespace

PictureSet makeLargeConsolePictures()
{
    PictureSet set = emptyPictureSet(QStringLiteral("large"), 15030, 10110);

    // The backdrop image is kept because the group strips and the normal panel are cut from it
    // below.
    const QImage background = addBackdrop(set, backdropSpec());

    // Each layer starts with its side panel: Picture8 for normal mode and B3.png for group mode.
    QList<PlacedPicture> normal{{QStringLiteral("Picture8.png"), normalPanelSpec().place, false}};
    QList<PlacedPicture> group{{QStringLiteral("B3.png"), groupStripSpec().place, true}};
    for (const StripPlan &plan : stripPlans()) {
        const QString file = addHeaderStrip(set, plan);
        // Picture1 and Picture4 title the first pages, and Picture2 and Picture5 the second.
        // Picture3 is in neither set, so it joins both layers.
        const bool firstPages = plan.name == QLatin1String("Picture1") || plan.name == QLatin1String("Picture4");
        const bool secondPages = plan.name == QLatin1String("Picture2") || plan.name == QLatin1String("Picture5");
        if (!secondPages)
            normal.append({file, stripPlace(plan), true});
        if (!firstPages)
            group.append({file, stripPlace(plan), true});
    }

    const GroupStripSpec strip = groupStripSpec();
    // g runs from 0 to 5, giving the files B1.png to B6.png.
    for (int g = 0; g < 6; ++g)
        set.pictures.append({QStringLiteral("B%1.png").arg(g + 1), drawGroupStrip(background, strip, g)});
    set.pictures.append({QStringLiteral("Picture8.png"), drawNormalPanel(background, normalPanelSpec())});
    addWindowIcons(set);

    set.controls = controlPlaces();
    // The order must stay normal then group, so that kNormalLayer and kGroupLayer in the controls'
    // onlyLayer match the layers.
    set.mockupLayers = {normal, group};
    return set;
}

} // namespace picture_maker
