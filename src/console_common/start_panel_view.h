#pragma once

#include <QObject>

#include <map>

class QLabel;
class QWidget;

namespace console {

class StartBox;
class StartPanel;
class StartSpin;

// The start settings panel's widgets on a console window: a StartBox and a
// StartSpin for every index of the panel, and the panel's labels, placed
// from the layout data (twips) on the parent. The group boxes and spins lie
// over their channel's mode box and spin, hidden. Widgets and panel follow
// each other: typing and arrow clicks go to the panel, the panel's changes
// come back to the widgets.
class StartPanelView : public QObject
{
    Q_OBJECT
public:
    StartPanelView(StartPanel &panel, QWidget *parent);

    StartBox *box(int i) const;   // Text1(i); null when the panel has no box i
    StartSpin *spin(int i) const; // VScroll1(i)
    QLabel *label(int n) const;   // the panel's labels in their data's order

private:
    void showBox(int i);
    void showSpin(int i);

    StartPanel &panel_;
    std::map<int, StartBox *> boxes_;
    std::map<int, StartSpin *> spins_;
    std::map<int, QLabel *> labels_;
    bool writing_ = false; // the panel writes a spin: not the user's change
};

} // namespace console
