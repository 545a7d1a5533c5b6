#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QPainter;

namespace controls {

// The option dot of C_Option: 16 x 17 pixels, a yellow disc in a blue ring
// when selected, a dark grey one when not.
QSize optionDotSize();
void paintOptionDot(QPainter &painter, bool selected);

// One face of C_OptionEx: a rounded rectangle with a dark rim and the
// caption written in it.
struct OptionExPicture
{
    QSize size;
    QString caption;
    QColor text;
    QColor fill;
};

constexpr int kOptionExPictureCount = 19;

bool optionExHasPicture(int index);
// The face of pair index for the given value; empty for an index without one.
OptionExPicture optionExPicture(int index, bool value);
void paintOptionExPicture(QPainter &painter, const OptionExPicture &picture);

} // namespace controls
