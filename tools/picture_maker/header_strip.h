#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace picture_maker {

// One column title, centred at x pixels from the strip's left edge.
struct StripColumn
{
    QString title;
    double centre = 0;
};

// A header strip: the column titles of one fader group, one above each fader.
struct StripSpec
{
    QString name;
    QSize size;
    QList<StripColumn> columns;
};

QImage drawHeaderStrip(const StripSpec &spec);

// Titles that run past the strip's ends or into their neighbours' halves.
QStringList stripProblems(const StripSpec &spec);

} // namespace picture_maker
