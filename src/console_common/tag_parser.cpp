#include "console_common/tag_parser.h"

namespace console {

std::optional<quint8> parseTag(const QString &tag)
{
    if (tag.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar ch : tag) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (ch.unicode() - '0');
        // Stop before a long text of digits could overflow.
        if (value > 255)
            return std::nullopt;
    }
    return static_cast<quint8>(value);
}

} // namespace console
