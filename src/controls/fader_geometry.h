#pragma once

#include <QPointF>

namespace controls::fader {

// Layout of the fader in pixels from its top-left corner. The knob column
// starts at TrackLeft 35 and the track at TrackTop 28; the numbers below are
// worked out from those two origins.
constexpr int kTrackLeft = 35;
constexpr int kTrackTop = 28;

// Knob centre at the top of the travel (`Value` = `MaxValue`).
constexpr int kKnobTopY = 36;
// Length of the travel, tall and short layouts.
constexpr int kTravelTall = 69;
constexpr int kTravelShort = 58;

// The knob zone and the drag column share this span of x, both ends included.
constexpr int kColumnLeft = 33;
constexpr int kColumnRight = 69;
// Half the height of the knob zone around the knob's centre.
constexpr int kKnobReach = 6;

// Centre line of the title and of the value tip.
constexpr int kTitleCentreX = 51;
constexpr int kTitleTop = 1;
constexpr int kTipTop = 15;

// Heights and scale-text places are designed in twips.
constexpr int kHeightTallTwips = 1660;
constexpr int kHeightShortTwips = 1500;
constexpr int kText2TopTallTwips = 945;
constexpr int kText2TopShortTwips = 870;
constexpr int kText3TopTallTwips = 1455;
constexpr int kText3TopShortTwips = 1305;
constexpr int kScaleTextTop = 28;
constexpr int kScaleTextWidth = 32;
constexpr int kScaleTextHeight = 12;

// Pixels per step of `Value`. Held as a 32-bit float on purpose: the knob
// places and the drag values the console has always shown come from its
// rounding (tall, MaxValue 40: Value 20 sits at y 71, not 70).
float pixelsPerValue(bool tall, int maxValue);

// y of the knob's centre for `value`, rounded half to even.
int knobCentreY(float pixelsPerValue, int maxValue, int value);

// The value under the pointer's y during a drag, taken into 0..maxValue.
int valueAtY(float pixelsPerValue, int maxValue, double y);

// The knob zone: x 33 to 69 and knobY - 6 to knobY + 6, ends included.
bool inKnobZone(const QPointF &p, int knobY);

// The drag column: x 33 to 69 and 0 to the control's height, ends included.
bool inDragColumn(const QPointF &p, int height);

} // namespace controls::fader
