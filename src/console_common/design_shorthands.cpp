/*
 * Builds the records a model's design and tables are written from (ControlDesign, Placement,
 * ParamSpec, ListEntry and start-panel entries), each by value from a short argument list.
 * designControl sets the reference, kind and rectangle, and every other design helper starts from
 * it. The add* helpers push fixed groups of array elements onto the caller's vector in index
 * order, with sizes and picture numbers fixed here. addStartLabels reads d.channels[c].rowTops, so
 * the channels must be filled before it runs.
 */
#include "console_common/design_shorthands.h"

namespace console {

// Fields not set here keep ControlDesign's own defaults, so each helper below sets only what
// differs.
ControlDesign designControl(const ControlRef &ref, ControlKind kind, int left, int top, int width,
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

ControlDesign designLabel(const ControlRef &ref, int left, int top, int width, int height,
                          const QString &caption, quint32 colour)
{
    ControlDesign d = designControl(ref, ControlKind::Label, left, top, width, height);
    d.caption = caption;
    d.foreColour = colour;
    d.transparent = true;
    return d;
}

ControlDesign designFader(const QString &array, int index, const QString &frame, int width,
                          int height)
{
    // Left and top start at 0: addFaders overwrites them when it is given a place, otherwise a
    // page routine or the load moves the fader.
    ControlDesign d = designControl(element(array, index), ControlKind::Fader, 0, 0, width, height);
    d.frame = frame;
    return d;
}

ControlDesign designStrip(const QString &name, int left, int top, int width, bool visible)
{
    // Every strip is 215 high, whatever its width.
    ControlDesign d = designControl(single(name), ControlKind::Picture, left, top, width, 215);
    d.visible = visible;
    return d;
}

ControlDesign designHeaderBox(const QString &name, int left, int top, int width)
{
    ControlDesign d = designControl(single(name), ControlKind::TextBox, left, top, width, 210);
    d.visible = false;
    return d;
}

void addPageTabs(std::vector<ControlDesign> &c, const std::array<QString, 2> &captions,
                 const std::array<std::array<int, 3>, 2> &tabs)
{
    for (size_t i = 0; i < 2; ++i) {
        // Elements 0 and 1 of C_Option1 take rows 0 and 1 of tabs as (left, top, width); only
        // element 0 starts chosen.
        ControlDesign tab = designControl(element(QStringLiteral("C_Option1"), static_cast<int>(i)),
                                          ControlKind::Option, tabs[i][0], tabs[i][1], tabs[i][2], 255);
        tab.caption = captions[i];
        if (i == 0)
            tab.value = true;
        c.push_back(tab);
    }
}

void addFrames(std::vector<ControlDesign> &c, int left, const std::array<int, 2> &tops, int width,
               int height, quint32 backColour)
{
    for (size_t i = 0; i < 2; ++i) {
        // The names run Frame1 and Frame2 because i counts from 0.
        ControlDesign f = designControl(single(QStringLiteral("Frame%1").arg(i + 1)), ControlKind::Frame,
                                        left, tops[i], width, height);
        f.borderless = true;
        f.backColour = backColour;
        c.push_back(f);
    }
}

void addFaders(std::vector<ControlDesign> &c, const QString &array, int from, int to,
               const QString &frame, int height, const std::function<int(int)> &width,
               const std::function<QPoint(int)> &place)
{
    // The range is inclusive: from 2 to 5 adds four faders, and from greater than to adds none.
    // width is called for every element, so it must be set; place may be empty.
    for (int i = from; i <= to; ++i) {
        ControlDesign f = designFader(array, i, frame, width(i), height);
        if (place) {
            f.left = place(i).x();
            f.top = place(i).y();
        }
        c.push_back(f);
    }
}

void addInputSelect(std::vector<ControlDesign> &c, const std::vector<QPoint> &places,
                    const std::vector<int> &pictures, size_t shown)
{
    // The count follows places, and pictures.at throws std::out_of_range when pictures is shorter.
    // Only element 1 starts on; with shown 3, elements 0..2 are visible and the rest hidden.
    for (size_t i = 0; i < places.size(); ++i) {
        ControlDesign o = designControl(element(QStringLiteral("C_OptionEx2"), static_cast<int>(i)),
                                        ControlKind::OptionEx, places[i].x(), places[i].y(), 660, 330);
        o.buttonIndex = pictures.at(i);
        o.value = i == 1;
        o.visible = i < shown;
        c.push_back(o);
    }
}

void addKeyShiftSelector(std::vector<ControlDesign> &c, const std::array<int, 11> &lefts, int top)
{
    // Eleven positions 0..10, each showing picture i, and position 5 starts on.
    for (int i = 0; i <= 10; ++i) {
        ControlDesign o = designControl(element(QStringLiteral("C_OptionEx1"), i), ControlKind::OptionEx,
                                        lefts[static_cast<size_t>(i)], top, 540, 330);
        o.buttonIndex = i;
        if (i == 5)
            o.value = true;
        c.push_back(o);
    }
}

void addMuteLockReset(std::vector<ControlDesign> &c, const std::array<int, 3> &lefts, int top)
{
    for (int i = 0; i < 3; ++i) {
        ControlDesign o = designControl(element(QStringLiteral("C_OptionEx3"), i), ControlKind::OptionEx,
                                        lefts[static_cast<size_t>(i)], top, 795, 450);
        // Elements 0, 1 and 2 show pictures 14, 15 and 16; none starts on.
        o.buttonIndex = 14 + i;
        c.push_back(o);
    }
}

void addWholeSetButtons(std::vector<ControlDesign> &c, const std::array<QString, 4> &captions,
                        const std::array<int, 2> &lefts, const std::array<int, 2> &tops)
{
    for (size_t i = 0; i < 4; ++i) {
        // i / 2 picks the column and i % 2 the row: 0 (lefts[0], tops[0]), 1 (lefts[0], tops[1]),
        // 2 (lefts[1], tops[0]), 3 (lefts[1], tops[1]). All four share picture 0.
        ControlDesign b = designControl(element(QStringLiteral("C_Button1"), static_cast<int>(i)),
                                        ControlKind::Button, lefts[i / 2], tops[i % 2], 945, 390);
        b.caption = captions[i];
        b.buttonIndex = 0;
        c.push_back(b);
    }
}

void addProgressAndStatus(std::vector<ControlDesign> &c, const QRect &bar, const QPoint &status,
                          const QString &text)
{
    c.push_back(designControl(single(QStringLiteral("C_ProgressBar1")), ControlKind::ProgressBar,
                              bar.x(), bar.y(), bar.width(), bar.height()));
    ControlDesign label = designLabel(single(QStringLiteral("Label4")), status.x(), status.y(), 2775,
                                      375, text, 0xFFFF00);
    label.centred = true;
    c.push_back(label);
}

void addHeaderBoxes(std::vector<ControlDesign> &c, const std::array<std::array<int, 3>, 3> &boxes)
{
    // Text2, Text3 and Text4 take boxes[0], boxes[1] and boxes[2] in turn, each as (left, top,
    // width).
    const char *const names[3] = {"Text2", "Text3", "Text4"};
    for (size_t i = 0; i < 3; ++i)
        c.push_back(designHeaderBox(QString::fromLatin1(names[i]), boxes[i][0], boxes[i][1], boxes[i][2]));
}

std::vector<Placement> placementRow(const QString &array, int from, int to, int left, int step,
                                    int top)
{
    std::vector<Placement> out;
    for (int i = from; i <= to; ++i)
        out.push_back({element(array, i), left + step * (i - from), top});
    return out;
}

ParamSpec faderParam(const QString &array, int index, const QString &title, int address, int max,
                     int tipType, const ScaleTexts &scale, quint8 defaultValue)
{
    ParamSpec p;
    p.control = element(array, index);
    p.title = title;
    // The address is kept as decimal text in the tag, so 37 becomes "37".
    p.tag = QString::number(address);
    p.maxValue = max;
    p.tipType = tipType;
    p.scale = scale;
    p.defaultValue = defaultValue;
    return p;
}

ParamSpec switchParam(const QString &name, int address, quint8 defaultValue)
{
    ParamSpec p;
    p.control = single(name);
    p.tag = QString::number(address);
    p.maxValue = 1;
    // A switch gets no title or scale, only the values 0 and 1.
    p.isSwitch = true;
    p.defaultValue = defaultValue;
    return p;
}

std::vector<ParamSpec> channelVolumeFaders(int maxValue, const ScaleTexts &scale)
{
    std::vector<ParamSpec> out;
    // Each of the three elements gets only its control, range and scale; title and tag keep their
    // defaults.
    for (int c = 0; c < 3; ++c) {
        ParamSpec v;
        v.control = element(QStringLiteral("C_ScrollBar4"), c);
        v.maxValue = maxValue;
        v.scale = scale;
        out.push_back(v);
    }
    return out;
}

std::vector<ListEntry> numberedEntries(const QString &prefix, int count, int firstPreset)
{
    std::vector<ListEntry> out;
    // With prefix "P", count 3 and firstPreset 10 this gives P1 for 10, P2 for 11 and P3 for 12; a
    // count of 0 gives an empty list.
    for (int n = 1; n <= count; ++n)
        out.push_back({prefix + QString::number(n), firstPreset + n - 1});
    return out;
}

void placeStartPanel(StartPanelDescription &d, int boxLeft, int spinLeft)
{
    d.boxLeft = boxLeft;
    d.spinLeft = spinLeft;
    d.boxWidth = 520;
    d.boxHeight = 270;
    d.spinWidth = 200;
    d.spinHeight = 280;
    d.boxBackColour = 0x0071DDC0;
    // Light, like every other text on the dark console.
    d.labelColour = 0x00E0E0E0;
    d.maxLength = 2;
}

void addStartLabels(StartPanelDescription &d, const std::array<QString, 3> &rowCaptions,
                    int rowLeft, const QString &startCaption, int startLeft,
                    const std::array<int, 3> &startTops)
{
    // Label1 is numbered 3c + r, so channel 1, row 2 is Label1(5); the nine labels 0..8 share
    // rowLeft and the 975 x 255 size, and each sits at its channel's row top.
    for (size_t c = 0; c < 3; ++c) {
        for (size_t r = 0; r < 3; ++r) {
            d.labels.push_back({element(QStringLiteral("Label1"), static_cast<int>(3 * c + r)),
                                rowCaptions[r], rowLeft, d.channels[c].rowTops[r], 975, 255});
        }
    }
    // The three Label2 elements are appended after all nine Label1 labels.
    for (size_t c = 0; c < 3; ++c) {
        d.labels.push_back({element(QStringLiteral("Label2"), static_cast<int>(c)), startCaption,
                            startLeft, startTops[c], 975, 255});
    }
}

} // namespace console
