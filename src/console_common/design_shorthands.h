#pragma once

#include "console_common/model_description.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <functional>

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

// The controls both designs have, at their places:
// - the music page tabs C_Option1(0) (chosen) and (1), 255 high, each at
//   (left, top, width) with its caption;
void addPageTabs(std::vector<ControlDesign> &c, const std::array<QString, 2> &captions,
                 const std::array<std::array<int, 3>, 2> &tabs);
// - the borderless frames Frame1 and Frame2 at (left, tops[i]);
void addFrames(std::vector<ControlDesign> &c, int left, const std::array<int, 2> &tops, int width,
               int height, quint32 backColour);
// - faders from..to of an array, `height` high, fader i width(i) wide at
//   place(i) (no place: where a page routine or the load puts it);
void addFaders(std::vector<ControlDesign> &c, const QString &array, int from, int to,
               const QString &frame, int height, const std::function<int(int)> &width,
               const std::function<QPoint(int)> &place = {});
// - the input selector C_OptionEx2(i), 660 x 330, at places[i] with picture
//   pictures[i], (1) on, those from `shown` on hidden;
void addInputSelect(std::vector<ControlDesign> &c, const std::vector<QPoint> &places,
                    const std::vector<int> &pictures, size_t shown);
// - the key-shift selector C_OptionEx1(0..10), 540 x 330, picture i, the
//   middle position on;
void addKeyShiftSelector(std::vector<ControlDesign> &c, const std::array<int, 11> &lefts, int top);
// - MUTE, LOCK and reset all, C_OptionEx3(0..2), 795 x 450, pictures 14..16;
void addMuteLockReset(std::vector<ControlDesign> &c, const std::array<int, 3> &lefts, int top);
// - C_Button1(0..3), 945 x 390: Read and Upload in the first column,
//   Import and Save in the second;
void addWholeSetButtons(std::vector<ControlDesign> &c, const std::array<QString, 4> &captions,
                        const std::array<int, 2> &lefts, const std::array<int, 2> &tops);
// - the progress bar and the status label Label4 (2775 x 375, centred)
//   with its first text;
void addProgressAndStatus(std::vector<ControlDesign> &c, const QRect &bar, const QPoint &status,
                          const QString &text);
// - the hidden header boxes Text2, Text3 and Text4, (left, top, width) each.
void addHeaderBoxes(std::vector<ControlDesign> &c, const std::array<std::array<int, 3>, 3> &boxes);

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
