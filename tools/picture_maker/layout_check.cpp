/*
 * Reports layout faults in a picture set as readable lines. A fault is a panel whose edge cuts
 * through a checked control, or a caption that overlaps any control.
 */
#include "layout_check.h"

namespace picture_maker {

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

QStringList layoutProblems(const PictureSet &set)
{
    QStringList problems;
    for (const QRect &panel : set.panels)
        for (const ControlPlace &c : set.controls)
            if (c.checked && panel.intersects(c.rect) && !panel.contains(c.rect))
                problems << QStringLiteral("panel %1 cuts through %2 %3")
                                .arg(describe(panel), c.name, describe(c.rect));
    for (const QRect &caption : set.captions)
        for (const ControlPlace &c : set.controls)
            if (caption.intersects(c.rect))
                problems << QStringLiteral("caption %1 lies under %2 %3")
                                .arg(describe(caption), c.name, describe(c.rect));
    return problems;
}

} // namespace picture_maker
