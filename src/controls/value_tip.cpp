#include "controls/value_tip.h"

#include <QLocale>

#include <array>

namespace controls {

namespace {

const std::array<const char *, 16> kDelayTexts = {
    "12ms", "24ms", "36ms", "49ms", "61ms", "73ms", "86ms", "98ms",
    "110ms", "122ms", "135ms", "147ms", "159ms", "172ms", "184ms", "196ms"};

const std::array<const char *, 7> kLevelTexts = {
    "OFF", "0.775V", "1V", "1.2V", "1.5V", "1.75V", "2V"};

const std::array<const char *, 7> kFrequencyTexts = {
    "13K", "13.5K", "14K", "14.5K", "15K", "15.5K", "16K"};

constexpr int kNumberCount = 28; // 13, 22, ... 256

// Products stay in 64 bits so that no position, however far off, overflows.
QString whole(long long n)
{
    return QString::number(n);
}

// Pattern "0.0": one digit at least before the mark, exactly one after.
QString oneDecimal(double x)
{
    return QString::number(x, 'f', 1);
}

// A position outside a fixed table shows as the plain number rather than
// reading past the table.
template <std::size_t N>
QString tableText(const std::array<const char *, N> &table, int v)
{
    if (v < 0 || v >= static_cast<int>(N))
        return whole(v);
    return QString::fromLatin1(table[static_cast<std::size_t>(v)]);
}

} // namespace

QString valueTipText(int type, int value, const QString &current)
{
    const long long v = value;
    switch (type) {
    case 0:
        return whole(v);
    case 1:
        return tableText(kDelayTexts, value);
    case 2:
    case 22:
        return oneDecimal(static_cast<double>(v) / 10.0) + "s";
    case 3:
        return whole(v) + "ms";
    case 4:
        return whole(3 * v) + "ms";
    case 5:
    case 18:
        return whole(v) + "dB";
    case 6:
        if (v == 10)
            return QStringLiteral("0dB");
        return (v > 10 ? "+" : "") + whole(v - 10) + "dB";
    case 8:
        return whole(10 * v + 20) + "Hz";
    case 9:
        return tableText(kLevelTexts, value);
    case 10:
        return v == 0 ? QStringLiteral("Mono") : QStringLiteral("Stereo");
    case 11:
        return v == 0 ? QStringLiteral("OFF") : whole(10 * v) + "Hz";
    case 12:
        if (v < 0 || v >= kNumberCount)
            return whole(v);
        return whole(13 + 9 * v);
    case 13:
        return oneDecimal(0.2 * static_cast<double>(v)) + "s";
    case 14:
        return whole(2 * v) + "ms";
    case 15:
        return tableText(kFrequencyTexts, value);
    case 16:
        return v == 3 ? QStringLiteral("0dB") : whole(v - 3) + "dB";
    case 17:
        // Halves only, so the shortest form is exact: "8", "8.5", "9".
        return QString::number(0.5 * static_cast<double>(v) + 8.0, 'f',
                               QLocale::FloatingPointShortest)
            + "K";
    case 19:
        return oneDecimal(static_cast<double>(v) / 2.0) + "dB";
    case 20:
        if (v == 20)
            return QStringLiteral("0dB");
        if (v == 0)
            return QStringLiteral("-10dB");
        if (v == 40)
            return QStringLiteral("+10dB");
        return (v > 20 ? "+" : "") + oneDecimal(static_cast<double>(v - 20) / 2.0) + "dB";
    case 21:
        return whole(v + 20) + "Hz";
    default:
        // Type 7 and unknown types show no text of their own.
        return current;
    }
}

} // namespace controls
