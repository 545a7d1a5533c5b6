/*
 * Parses profile value texts strictly: an optional sign followed by decimal digits only, with no
 * spaces, checked to fit a signed 16-bit range. profileByte and profileSwitch narrow that result.
 */
#include "console_common/profile_values.h"

namespace console {

std::optional<int> profileWholeNumber(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // A lone sign or an empty text fails.
    if (i == text.size())
        return std::nullopt;
    long value = 0;
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (ch.unicode() - '0');
        // Past 16 bits either way: no later digit can bring it back.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> profileByte(const QString &text)
{
    const std::optional<int> n = profileWholeNumber(text);
    if (!n || *n < 0 || *n > 255)
        return std::nullopt;
    return n;
}

std::optional<bool> profileSwitch(const QString &text)
{
    // Words are tried before numbers, so "TRUE" is true and "2" is true as well.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<int> n = profileWholeNumber(text);
    if (!n)
        return std::nullopt;
    return *n != 0;
}

} // namespace console
