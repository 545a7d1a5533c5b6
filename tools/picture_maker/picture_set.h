#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace picture_maker {

// One picture file, named as the resource file lists it.
struct Picture
{
    QString file;
    QImage image;
};

// A control's place in window pixels, for checks and mock-ups. The mock-up
// draws a rough stand-in: a fill, a fader's groove and knob, a text.
struct ControlPlace
{
    QString name;
    QRect rect;
    QColor fill = QColor();
    bool fader = false;
    bool shortFader = false; // the fader's short layout (100 pixels high)
    QString text = QString();
    QColor textColour = QColor();
    bool checked = true; // false: its place may overlap panels by design
    int onlyLayer = -1;  // shown in one mock-up only (a page), or in all
};

// A picture shown on the window at a place, for the mock-up; a picture that
// the window stacks above the controls has overControls set.
struct PlacedPicture
{
    QString file;
    QPoint place;
    bool overControls = false;
};

// All pictures of one console, written into one folder with one resource
// file. A console adds its set as data: its pictures, where the window puts
// them and the controls they must fit around.
struct PictureSet
{
    QString qrcName;  // file name without ".qrc"; also the name for Q_INIT_RESOURCE
    QString prefix;   // resource prefix, e.g. "/large"
    QList<Picture> pictures;
    QString background;              // which picture is the window's background
    QList<QRect> panels;             // the backdrop's panels
    QList<ControlPlace> controls;    // every control of the window
    QList<QRect> captions;           // the backdrop's own texts
    QSize client;                    // the window's client area
    QList<QList<PlacedPicture>> mockupLayers; // one list per mock-up (e.g. per mode)
    QStringList problems;            // found while drawing
};

// An empty set for one console: "<console>_pictures.qrc" with the prefix
// "/<console>", "background.png" as its background, and the client area
// given in twips.
PictureSet emptyPictureSet(const QString &console, double clientWidthTwips, double clientHeightTwips);

const QImage *findPicture(const PictureSet &set, const QString &file);

} // namespace picture_maker
