#pragma once

#include <QString>

namespace console {

// Names one control of a console window the way its design does: an element
// of a control array ("C_ScrollBar7", 3) or a single control ("C_FlagBar3").
struct ControlRef
{
    QString array;
    int index = -1; // -1: a single control, not an array element

    bool isArrayElement() const { return index >= 0; }
    // "C_ScrollBar7(3)" or "C_FlagBar3".
    QString name() const
    {
        return index >= 0 ? QStringLiteral("%1(%2)").arg(array).arg(index) : array;
    }
    bool operator==(const ControlRef &o) const { return array == o.array && index == o.index; }
    bool operator!=(const ControlRef &o) const { return !(*this == o); }
};

inline ControlRef element(const QString &array, int index) { return ControlRef{array, index}; }
inline ControlRef single(const QString &name) { return ControlRef{name, -1}; }

} // namespace console
