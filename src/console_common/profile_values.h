#pragma once

#include <QString>

#include <optional>

namespace console {

// The conversions of a profile's value texts on import. Each takes the text
// as the key read gave it (blanks already removed); the empty text fails.

// A decimal whole number that fits 16 bits, with an optional sign.
std::optional<int> profileWholeNumber(const QString &text);
// A whole number in 0..255.
std::optional<int> profileByte(const QString &text);
// A whole number (0 false, any other true), or "True"/"False" in any case.
std::optional<bool> profileSwitch(const QString &text);

// The text a switch is saved as.
inline QString profileSwitchText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace console
