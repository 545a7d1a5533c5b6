/*
 * Draws the two mode side panels onto a copy of the backdrop area each one covers. The mode in
 * force is a sunken well with amber lettering, and the other mode is a raised tab with vertical
 * text. Only the group strip is converted to ARGB32; the normal panel keeps the backdrop's own
 * format.
 */
#include "mode_panels.h"

#include "look.h"

#include <QPainter>

namespace picture_maker {

namespace {

constexpr int kTabRadius = 3;

QFont modeFont()
{
    return uiFont(10, true, 1.5);
}

void drawModeTab(QPainter &p, const QRect &box, const QString &text)
{
    drawKey(p, box, kTabRadius);
    drawVerticalText(p, box, text, modeFont(), colours::text);
}

void drawModeInForce(QPainter &p, const QRect &box, const QString &text)
{
    drawActiveWell(p, box, kTabRadius);
    // Below the lamp at the top.
    drawVerticalText(p, box.adjusted(0, 8, 0, 0), text, modeFont(), colours::accentText);
}

} // namespace

QImage drawGroupStrip(const QImage &backdrop, const GroupStripSpec &spec, int litButton)
{
    QImage img = backdrop.copy(QRect(spec.place, spec.size)).convertToFormat(QImage::Format_ARGB32);
    QPainter p(&img);
    drawModeTab(p, spec.normalTab, QStringLiteral("NORMAL"));
    drawModeInForce(p, spec.groupWord, QStringLiteral("GROUP"));
    const QFont font = uiFont(11, true);
    // A litButton that matches no index, e.g. -1, leaves every button unlit. Labels count from G1
    // at index 0, and only the lit button gets the lit key and amber text.
    for (int g = 0; g < spec.buttons.size(); ++g) {
        const QRect &b = spec.buttons[g];
        const QString label = QStringLiteral("G%1").arg(g + 1);
        if (g == litButton) {
            drawLitKey(p, b, kTabRadius);
            drawText(p, b, Qt::AlignCenter, label, font, colours::accentText);
        } else {
            drawKey(p, b, kTabRadius);
            drawText(p, b, Qt::AlignCenter, label, font, colours::text);
        }
    }
    return img;
}

QImage drawNormalPanel(const QImage &backdrop, const NormalPanelSpec &spec)
{
    QImage img = backdrop.copy(QRect(spec.place, spec.size));
    QPainter p(&img);
    drawModeInForce(p, spec.normalWord, QStringLiteral("NORMAL"));
    drawModeTab(p, spec.groupTab, QStringLiteral("GROUP"));
    return img;
}

} // namespace picture_maker
