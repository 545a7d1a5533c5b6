/*
 * Paints a widget as its pixmap or, without one, as a dark band with its titles in equal columns;
 * each setter stores its value and schedules a repaint.
 */
#include "console_common/picture_box.h"

#include <QPainter>

namespace console {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setTitles(const QStringList &titles)
{
    titles_ = titles;
    update();
}

void PictureBox::setPixmap(const QPixmap &pixmap)
{
    pixmap_ = pixmap;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!pixmap_.isNull()) {
        // Drawn unscaled from the top-left corner; while a pixmap is set, the titles are not
        // drawn.
        p.drawPixmap(0, 0, pixmap_);
        return;
    }
    p.fillRect(rect(), QColor(0x2A, 0x2A, 0x2A));
    if (titles_.isEmpty()) {
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    QFont f = font();
    // The text height follows the widget's height, never below 8 pixels.
    f.setPixelSize(qMax(8, height() - 3));
    p.setFont(f);
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    const int n = int(titles_.size());
    for (int i = 0; i < n; ++i) {
        // Columns start at width*i/n: a width of 100 and three titles give cells at 0, 33 and 66,
        // each 33 wide.
        const QRect cell(width() * i / n, 0, width() / n, height());
        p.drawText(cell, Qt::AlignCenter, titles_.at(i));
    }
}

} // namespace console
