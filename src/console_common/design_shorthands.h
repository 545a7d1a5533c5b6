#pragma once

#include "console_common/model_description.h"

#include <array>

// Shorthands for writing a model's tables, start panel and window design as
// data. Places and sizes are twips.
namespace console {

ControlDesign designControl(const ControlRef &ref, ControlKind kind, int left, int top, int width,
                            int height);
// A transparent label in the given colour (0x00BBGGRR).
ControlDesign designLabel(const ControlRef &ref, int left, int top, int width, int height,
                          const QString &caption, quint32 colour);
// A fader whose place a page routine or the load sets.
ControlDesign designFader(const QString &array, int index, const QString &frame, int width,
                          int height);
// A header strip, 215 high.
ControlDesign designStrip(const QString &name, int left, int top, int width, bool visible);
// A hidden header text box, 210 high.
ControlDesign designHeaderBox(const QString &name, int left, int top, int width);

// Elements from..to of a control array in a row: left + step * (i - from).
std::vector<Placement> placementRow(const QString &array, int from, int to, int left, int step,
                                    int top);

// A fader's table parameter.
ParamSpec faderParam(const QString &array, int index, const QString &title, int address, int max,
                     int tipType, const ScaleTexts &scale, quint8 defaultValue = 0);
// An on/off switch's table parameter (values 0 and 1).
ParamSpec switchParam(const QString &name, int address, quint8 defaultValue = 0);
// The three channel volume faders C_ScrollBar4(0..2).
std::vector<ParamSpec> channelVolumeFaders(int maxValue, const ScaleTexts &scale);

// "prefix1".."prefixN", naming presets firstPreset.. in turn.
std::vector<ListEntry> numberedEntries(const QString &prefix, int count, int firstPreset);

// The start panel's boxes and spins in two columns, at the sizes both
// consoles use, and its labels: Label1(3c + r) with rowCaptions[r] left of
// row r of channel c, Label2(c) with startCaption above channel c.
void placeStartPanel(StartPanelDescription &d, int boxLeft, int spinLeft);
void addStartLabels(StartPanelDescription &d, const std::array<QString, 3> &rowCaptions,
                    int rowLeft, const QString &startCaption, int startLeft,
                    const std::array<int, 3> &startTops);

} // namespace console
