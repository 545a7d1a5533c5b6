/*
 * Describes the compact console as data for the picture maker: a backdrop of panels, captions and
 * a rule, one header strip picture per fader group, window icons and the place of every control.
 * Controls are placed in twips; those inside a frame are placed relative to its origin and clipped
 * to it. The backdrop is laid out in window pixels to match. stripPlans feeds both the strip
 * pictures and the control list, so each strip is both drawn and placed.
 * makeCompactConsolePictures gathers it all into one PictureSet with two mock-up layers whose
 * strips differ only in the music group's.
 */
#include "compact_console_pictures.h"

#include "backdrop.h"
#include "control_places.h"
#include "look.h"
#include "strip_plan.h"
#include "twips_layout.h"
#include "window_icon.h"

namespace picture_maker {

namespace {

// Mock-up layers: the music equaliser page and the auxiliary page; the
// microphone and effect groups look the same on both.
constexpr int kEqualiserLayer = 0;
constexpr int kAuxiliaryLayer = 1;

// Frames in twips as left, top, width, height; their origins position the controls they hold and
// their pixel rects clip them in inFrame.
const TwipsPlace kFrame1{380, 1000, 10200, 1500};
const TwipsPlace kFrame2{380, 5020, 10200, 1500};
constexpr double kFaderHeight = 1500;
constexpr double kFaderWidth = 1095;
// Effect faders stand 1100 twips apart but are 1155 wide, so neighbours overlap by 55 twips.
constexpr double kEffectFaderWidth = 1155;
// The microphone faders are up to 1485 twips wide; the music faders, up to
// 1455, are clipped by their frame.
constexpr double kWidestMicFader = 1485;
// An absolute window top, since the microphone faders have no frame.
constexpr double kMicFaderTop = 3046;

// Rows of the window in pixels: music, microphone, effect. The preset list
// heads each row; the faders and their strip follow at once, so the strips
// alone part header and faders.
struct Row
{
    // Window pixels.
    int top;
    int height;
};
// Music ends at 173 and the microphone row starts at 177; the microphone row ends at 308 and the
// effect row runs from 311 to 441.
const Row kRows[3] = {{44, 129}, {177, 131}, {311, 130}};

// Columns of the rows: the fader group, its volume, its start settings.
constexpr int kGroupLeft = 19;
// The columns span 19 to 717, 724 to 812 and 817 to 909 pixels, leaving gaps of 7 and 5.
constexpr int kGroupWidth = 698;
constexpr int kVolumeLeft = 724;
constexpr int kVolumeWidth = 88;
constexpr int kStartLeft = 817;
constexpr int kStartWidth = 92;

// One plan per fader group. The two numbers after the origin equal the first left and the spacing
// of that group's faders (80 and 1260 for the eight equaliser faders), and each label list has one
// name per fader: 8, 6, 9 and 9.
QList<StripPlan> stripPlans()
{
    // The microphone strip uses the window itself as its container, as its faders do.
    const QPoint window(0, 0);
    return {
        {QStringLiteral("Picture1"), toPixels(9615), {940, 1040, 9615, 215}, origin(kFrame1), 80, 1260,
         {QStringLiteral("57Hz"), QStringLiteral("134Hz"), QStringLiteral("400Hz"), QStringLiteral("1KHz"),
          QStringLiteral("2.5KHz"), QStringLiteral("6.3KHz"), QStringLiteral("16KHz"), QStringLiteral("MUC LowCut")}},
        {QStringLiteral("Picture2"), toPixels(8475), {2080, 1020, 8475, 215}, origin(kFrame1), 1500, 1500,
         {QStringLiteral("C Music Vol"), QStringLiteral("C Mic Vol"), QStringLiteral("SUB Freq"),
          QStringLiteral("SUB MinOn Vol"), QStringLiteral("SUB Vol"), QStringLiteral("Out Limit")}},
        {QStringLiteral("Picture3"), toPixels(9735), {700, 3030, 9735, 215}, window, 380, 1100,
         {QStringLiteral("MIC LowCut"), QStringLiteral("57Hz"), QStringLiteral("134Hz"), QStringLiteral("400Hz"),
          QStringLiteral("1KHz"), QStringLiteral("2.5KHz"), QStringLiteral("6.3KHz"), QStringLiteral("10KHz"),
          QStringLiteral("MIC Treble")}},
        {QStringLiteral("Picture5"), toPixels(9675), {780, 5040, 9675, 215}, origin(kFrame2), 80, 1100,
         {QStringLiteral("Echo Mode"), QStringLiteral("Echo L_Cut"), QStringLiteral("Echo Dly"),
          QStringLiteral("Echo Rep"), QStringLiteral("Echo Vol"), QStringLiteral("Rev Vol"),
          QStringLiteral("Rev L_Cut"), QStringLiteral("Rev Time"), QStringLiteral("Rev Dly")}},
    };
}

// Three panels per row plus one for the bottom row make ten, none with a header rule.
QList<Panel> panels()
{
    QList<Panel> panels;
    for (const Row &row : kRows) {
        panels.append({QRect(kGroupLeft, row.top, kGroupWidth, row.height), -1});
        panels.append({QRect(kVolumeLeft, row.top, kVolumeWidth, row.height), -1});
        panels.append({QRect(kStartLeft, row.top, kStartWidth, row.height), -1});
    }
    // Key shift, input, switches and buttons; the progress bar and the
    // status run along the window's foot below it.
    panels.append({QRect(kGroupLeft, 459, kStartLeft + kStartWidth - kGroupLeft, 72), -1});
    return panels;
}

BackdropSpec backdropSpec()
{
    BackdropSpec spec;
    spec.size = QSize(927, 563);
    // Changing it changes the brushed texture across the whole backdrop.
    spec.seed = 740563;
    spec.panels = panels();
    // Group names left of their preset lists, VOLUME over the volume faders
    // and names for the bottom row's selectors, which have no text of their own.
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centred = Qt::AlignCenter;
    // The same twips tops as the preset lists C_ComboBox1 to 3, so each caption sits level with
    // its list.
    const int listTops[3] = {toPixels(750), toPixels(2752), toPixels(4762)};
    const QString groups[3] = {QStringLiteral("MUSIC"), QStringLiteral("MICROPHONE"), QStringLiteral("EFFECT")};
    for (int g = 0; g < 3; ++g) {
        spec.captions.append({groups[g], QRect(26, listTops[g], 112, 16), right});
        // Starts 6 pixels right of the volume faders' left edge at 10980 twips.
        spec.captions.append({QStringLiteral("VOLUME"), QRect(toPixels(10980) + 6, listTops[g], 60, 16), centred});
    }
    // Level with the key buttons at 6990 twips; INPUT below is level with the input buttons at
    // 7425.
    spec.captions.append({QStringLiteral("KEY"), QRect(24, toPixels(6990), 96, 22), right});
    spec.captions.append({QStringLiteral("INPUT"), QRect(24, toPixels(7425), 96, 22), right});
    // Sets the model label's band apart from the console below it.
    spec.rules = {QLine(8, 40, 914, 40)};
    return spec;
}

// pixelRect gives the frame's window rectangle, so a child lying wholly outside it ends with an
// empty rect.
ControlPlace inFrame(ControlPlace c, const TwipsPlace &frame)
{
    // A frame clips what it holds.
    c.rect = c.rect.intersected(pixelRect(frame));
    return c;
}

ControlPlace shortFader(const QString &name, const TwipsPlace &place, QPoint container, int layer)
{
    ControlPlace c = fader(name, place, container, layer);
    c.shortFader = true;
    return c;
}

ControlPlace onlyIn(ControlPlace c, int layer)
{
    c.onlyLayer = layer;
    return c;
}

// Every control of the window at the place its design or load gives it.
QList<ControlPlace> controlPlaces()
{
    QList<ControlPlace> cs;
    const QPoint f1 = origin(kFrame1);
    const QPoint f2 = origin(kFrame2);
    const QColor listGrey = bgr(0x7F7F7F);
    const QColor listText = bgr(0xFFFFC0);
    const QColor boxGreen = bgr(0x71DDC0);
    const QColor switchFace(0xf4, 0xf4, 0xf4);
    const QColor captionYellow = bgr(0x80FFFF);

    ControlPlace model = labelled(control(QStringLiteral("Label5"), {11640, 210, 2595, 495}), QColor(),
                                  QStringLiteral("NOX-7400PE"), bgr(0xE0E0E0));
    model.checked = false; // a transparent label that runs past the window's edge
    cs << model;

    // Music: list, page tabs, frame and its two pages.
    cs << labelled(control(QStringLiteral("C_ComboBox1"), {2220, 750, 1050, 240}), listGrey, QStringLiteral("MUSIC1"),
                   listText);
    cs << labelled(control(QStringLiteral("C_Option1(0)"), {5940, 750, 825, 255}), listGrey,
                   QStringLiteral("\u5747\u8861"), bgr(0x00FFFF));
    cs << labelled(control(QStringLiteral("C_Option1(1)"), {7200, 750, 765, 255}), listGrey,
                   QStringLiteral("\u8f85\u52a9"), bgr(0x3E4040));
    // Filled with the panel colour so the frame blends into the backdrop panel behind it.
    ControlPlace frame1 = control(QStringLiteral("Frame1"), kFrame1);
    frame1.fill = colours::panel;
    cs << frame1;
    // Equaliser faders 0 to 7 sit at 80 + 1260 i inside frame 1; the last, at 8900, ends at 9995,
    // within the frame's 10200.
    for (int i = 0; i <= 7; ++i)
        cs << inFrame(shortFader(QStringLiteral("C_ScrollBar7(%1)").arg(i),
                                 {80.0 + 1260 * i, 24, kFaderWidth, kFaderHeight}, f1, kEqualiserLayer),
                      kFrame1);
    // Faders 8 to 13 share frame 1 with the equaliser faders, at 1500, 3000 and on up to 9000, and
    // belong to the auxiliary layer.
    for (int i = 8; i <= 13; ++i)
        cs << inFrame(shortFader(QStringLiteral("C_ScrollBar7(%1)").arg(i),
                                 {1500.0 + 1500 * (i - 8), 24, kFaderWidth, kFaderHeight}, f1, kAuxiliaryLayer),
                      kFrame1);
    // These switches and captions all end left of 1500 twips in frame 1, clear of the first
    // auxiliary fader; unlike the faders they are not passed through inFrame.
    cs << onlyIn(labelled(control(QStringLiteral("C_FlagBar2"), {300, 450, 840, 345}, f1), switchFace, QString(),
                          QColor()),
                 kAuxiliaryLayer);
    cs << onlyIn(labelled(control(QStringLiteral("C_FlagBar3"), {300, 1150, 840, 345}, f1), switchFace, QString(),
                          QColor()),
                 kAuxiliaryLayer);
    cs << onlyIn(labelled(control(QStringLiteral("Label3"), {200, 250, 1065, 285}, f1), QColor(),
                          QStringLiteral("EFF In C"), captionYellow),
                 kAuxiliaryLayer);
    cs << onlyIn(labelled(control(QStringLiteral("Label6"), {200, 950, 1275, 285}, f1), QColor(),
                          QStringLiteral("SUB Invert"), captionYellow),
                 kAuxiliaryLayer);

    // Microphone: list and faders straight on the window.
    cs << labelled(control(QStringLiteral("C_ComboBox2"), {2220, 2752, 1050, 240}), listGrey, QStringLiteral("MIC1"),
                   listText);
    // In window twips, matching Picture3's first left of 380 and spacing of 1100.
    for (int i = 0; i <= 8; ++i)
        cs << shortFader(QStringLiteral("C_ScrollBar1(%1)").arg(i),
                         {380.0 + 1100 * i, kMicFaderTop, kFaderWidth, kFaderHeight}, QPoint(), -1);
    // One extra place spanning the nine faders when each is 1485 twips wide: 380 to 10665 twips.
    cs << control(QStringLiteral("C_ScrollBar1 at their widest"),
                  {380, kMicFaderTop, 1100 * 8 + kWidestMicFader, kFaderHeight});

    // Effect: list, frame and its one page.
    cs << labelled(control(QStringLiteral("C_ComboBox3"), {2220, 4762, 1050, 240}), listGrey, QStringLiteral("EFF1"),
                   listText);
    ControlPlace frame2 = control(QStringLiteral("Frame2"), kFrame2);
    frame2.fill = colours::panel;
    cs << frame2;
    // Matches Picture5's first left of 80 and spacing of 1100, relative to frame 2.
    for (int i = 0; i <= 8; ++i)
        cs << inFrame(shortFader(QStringLiteral("C_ScrollBar2(%1)").arg(i),
                                 {80.0 + 1100 * i, 24, kEffectFaderWidth, kFaderHeight}, f2, -1),
                      kFrame2);

    // Volumes and start settings.
    const double volumeTops[3] = {1020, 3000, 5040};
    const double startTops[3] = {1080, 3120, 5100};
    const double boxTops[3][3] = {{1335, 1740, 2130}, {3345, 3750, 4140}, {5325, 5700, 6090}};
    const QString modes[3] = {QStringLiteral("MUS1"), QStringLiteral("MIC1"), QStringLiteral("EFF1")};
    const QString mins[3] = {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("36")};
    const QString rowNames[3] = {QStringLiteral("\u6700\u5c0f"), QStringLiteral("\u6700\u5927"),
                                 QStringLiteral("\u6a21\u5f0f")};
    // Indexes run 3c + r, so the effect row's mode box (c 2, r 2) is Text1(8), showing EFF1.
    for (int c = 0; c < 3; ++c) {
        cs << shortFader(QStringLiteral("C_ScrollBar4(%1)").arg(c), {10980, volumeTops[c], kFaderWidth, kFaderHeight},
                         QPoint(), -1);
        // "Power on" is a left-aligned transparent label; its text, not its
        // 975-twip box, has to stay inside the panel.
        cs << labelled(control(QStringLiteral("Label2(%1)").arg(c), {12795, startTops[c], 600, 255}), QColor(),
                       QStringLiteral("\u5f00\u673a"), bgr(0xE0E0E0));
        // The middle box shows 80 in every row; the first and last differ by row.
        const QString texts[3] = {mins[c], QStringLiteral("80"), modes[c]};
        for (int r = 0; r < 3; ++r) {
            const int i = 3 * c + r;
            cs << labelled(control(QStringLiteral("Text1(%1)").arg(i), {12780, boxTops[c][r], 520, 270}), boxGreen,
                           texts[r], Qt::black);
            // The spin control starts 30 twips right of its box, which ends at 13300.
            cs << labelled(control(QStringLiteral("VScroll1(%1)").arg(i), {13330, boxTops[c][r], 200, 280}),
                           QColor(0xc8, 0xc8, 0xc8), QString(), QColor());
            cs << labelled(control(QStringLiteral("Label1(%1)").arg(i), {12345, boxTops[c][r], 975, 255}), QColor(),
                           rowNames[r], bgr(0xE0E0E0));
        }
    }

    // The bottom row.
    const double keyLefts[11] = {1950, 2715, 3480, 4260, 5025, 5790, 6555, 7320, 8100, 8865, 9630};
    QList<QPointF> keyPlaces;
    QStringList keys;
    for (int i = 0; i <= 10; ++i) {
        keyPlaces << QPointF(keyLefts[i], 6990);
        // The first five labels use one prefix numbered 1 to 5, the sixth a lone symbol and the
        // last five another prefix numbered 1 to 5; i = 7 gives the second prefix with 2.
        keys << (i < 5 ? QStringLiteral("\u266D%1").arg(i + 1)
                       : i == 5 ? QStringLiteral("\u266E") : QStringLiteral("\u266F%1").arg(i - 5));
    }
    cs << controlArray(QStringLiteral("C_OptionEx1"), keyPlaces, {540, 330}, keys, optionLook(5));
    cs << controlArray(QStringLiteral("C_OptionEx2"), {{1980, 7425}, {2880, 7425}, {3780, 7425}}, {660, 330},
                       {QStringLiteral("AUTO"), QStringLiteral("BGM"), QStringLiteral("AUX")}, optionLook(1));
    const QColor switchCaption = bgr(0x00C0C0);
    cs << labelled(control(QStringLiteral("Label8"), {5280, 7490, 675, 375}), QColor(), QStringLiteral("EX:"),
                   switchCaption);
    cs << labelled(control(QStringLiteral("C_FlagBar1"), {5700, 7440, 840, 345}), switchFace, QString(), QColor());
    cs << labelled(control(QStringLiteral("Label9"), {6660, 7490, 615, 375}), QColor(), QStringLiteral("FBX:"),
                   switchCaption);
    cs << labelled(control(QStringLiteral("C_FlagBar4"), {7210, 7440, 840, 345}), switchFace, QString(), QColor());
    cs << controlArray(QStringLiteral("C_OptionEx3"), {{8220, 7425}, {8940, 7425}, {9660, 7425}}, {795, 450},
                       {QStringLiteral("Mute"), QStringLiteral("Lock"), QStringLiteral("Reset")}, panelButtonLook());
    // A 2 by 2 grid: columns at 11160 and 12510, rows at 7020 and 7380 twips.
    cs << controlArray(QStringLiteral("C_Button1"), {{11160, 7020}, {11160, 7380}, {12510, 7020}, {12510, 7380}},
                       {945, 390},
                       {QStringLiteral("\u8bfb\u53d6"), QStringLiteral("\u4e0a\u4f20"), QStringLiteral("\u5bfc\u5165"),
                        QStringLiteral("\u4fdd\u5b58")},
                       imageButtonLook());
    // Runs along the window's foot from its left edge to 11370 twips.
    cs << labelled(control(QStringLiteral("C_ProgressBar1"), {0, 8100, 11370, 345}), bgr(0xC0C0C0),
                   QStringLiteral("0%"), bgr(0xC0FFFF));
    ControlPlace status = labelled(control(QStringLiteral("Label4"), {11160, 8100, 2775, 375}), QColor(),
                                   QStringLiteral("\u672a\u8fde\u63a5"), bgr(0xFFFF00));
    status.checked = false; // overlaps the progress bar's end and the window's edge by design
    cs << status;

    // Each strip also goes in as a plain control at its place.
    for (const StripPlan &plan : stripPlans())
        cs << control(plan.name, plan.place);
    return cs;
}

} // namespace

PictureSet makeCompactConsolePictures()
{
    // The window in twips; the backdrop is drawn at 927 by 563 pixels.
    PictureSet set = emptyPictureSet(QStringLiteral("compact"), 13845, 8445);

    // The returned picture is not needed here; addBackdrop has already stored it and noted the
    // panels and captions.
    addBackdrop(set, backdropSpec());

    QList<PlacedPicture> equaliser;
    QList<PlacedPicture> auxiliary;
    // Each strip picture is added once and shared: the equaliser layer gets every strip but
    // Picture2, the auxiliary layer every strip but Picture1, so the microphone and effect strips
    // appear on both.
    for (const StripPlan &plan : stripPlans()) {
        const QString file = addHeaderStrip(set, plan);
        if (plan.name != QLatin1String("Picture2"))
            equaliser.append({file, stripPlace(plan), true});
        if (plan.name != QLatin1String("Picture1"))
            auxiliary.append({file, stripPlace(plan), true});
    }

    // Told apart from the large console's icon by its knobs.
    IconSpec icon;
    icon.knobAt[0] = 0.20;
    icon.knobAt[1] = 0.80;
    icon.knobAt[2] = 0.35;
    icon.accentKnob = 2;
    addWindowIcons(set, icon);

    set.controls = controlPlaces();
    // This order makes kEqualiserLayer 0 and kAuxiliaryLayer 1, as the controls above expect.
    set.mockupLayers = {equaliser, auxiliary};
    return set;
}

} // namespace picture_maker
