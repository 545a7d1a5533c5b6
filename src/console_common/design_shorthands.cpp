#include "console_common/design_shorthands.h"

namespace console {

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
    ControlDesign d = designControl(element(array, index), ControlKind::Fader, 0, 0, width, height);
    d.frame = frame;
    return d;
}

ControlDesign designStrip(const QString &name, int left, int top, int width, bool visible)
{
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
    p.isSwitch = true;
    p.defaultValue = defaultValue;
    return p;
}

std::vector<ParamSpec> channelVolumeFaders(int maxValue, const ScaleTexts &scale)
{
    std::vector<ParamSpec> out;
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
    d.maxLength = 2;
}

void addStartLabels(StartPanelDescription &d, const std::array<QString, 3> &rowCaptions,
                    int rowLeft, const QString &startCaption, int startLeft,
                    const std::array<int, 3> &startTops)
{
    for (size_t c = 0; c < 3; ++c) {
        for (size_t r = 0; r < 3; ++r) {
            d.labels.push_back({element(QStringLiteral("Label1"), static_cast<int>(3 * c + r)),
                                rowCaptions[r], rowLeft, d.channels[c].rowTops[r], 975, 255});
        }
    }
    for (size_t c = 0; c < 3; ++c) {
        d.labels.push_back({element(QStringLiteral("Label2"), static_cast<int>(c)), startCaption,
                            startLeft, startTops[c], 975, 255});
    }
}

} // namespace console
