/*
 * Turns a StripPlan into a 14-pixel-high header strip spec, its place in window pixels, and a
 * picture added to the set.
 */
#include "strip_plan.h"

namespace picture_maker {

StripSpec stripSpec(const StripPlan &plan)
{
    StripSpec spec{plan.name, QSize(plan.width, 14), {}};
    const int stripLeft = toPixels(plan.place.left);
    for (int i = 0; i < plan.titles.size(); ++i) {
        // Each part is rounded separately, as the window rounds it. Example: origin 0, fader left
        // 1500 twips and strip left 750 twips give 100 + 51.5 - 50 = 101.5.
        const int faderLeft = plan.faderOrigin.x() + toPixels(plan.firstFaderLeft + plan.faderStep * i);
        spec.columns.append({plan.titles[i], faderLeft + kFaderColumnCentre - stripLeft});
    }
    return spec;
}

QPoint stripPlace(const StripPlan &plan)
{
    return QPoint(toPixels(plan.place.left), toPixels(plan.place.top));
}

QString addHeaderStrip(PictureSet &set, const StripPlan &plan)
{
    const StripSpec spec = stripSpec(plan);
    set.problems << stripProblems(spec);
    const QString file = plan.name + QStringLiteral(".png");
    set.pictures.append({file, drawHeaderStrip(spec)});
    return file;
}

} // namespace picture_maker
