#pragma once

#include "controls/custom_control.h"

namespace controls {

class DropDownList;

// The preset chooser: a face showing the chosen entry's text beside a down
// arrow, and a list that drops below the face (above it near the bottom of
// the screen) as a window of its own. A press on the face opens or folds the
// list; the entry under the pointer is highlighted; a press on the list folds
// it, shows the entry on the face and raises Click with its index. A press
// anywhere else, Escape, the control losing the focus or its window being
// moved, minimised, deactivated or disabled folds the list without Click.
// The control takes the focus on a press but takes no key.
class C_ComboBox : public CustomControl
{
    Q_OBJECT
    Q_PROPERTY(int TopIndex READ topIndex WRITE setTopIndex)
    Q_PROPERTY(bool ShowSize READ showSize WRITE setShowSize)
public:
    // Which face picture shows: normal or small (ShowSize), at rest or pressed.
    enum class Face { Normal, NormalPressed, Small, SmallPressed };
    Q_ENUM(Face)

    explicit C_ComboBox(QWidget *parent = nullptr);

    // Appends an entry without redrawing; selects entry 0 when nothing is
    // selected, leaving the face text alone.
    Q_INVOKABLE void addItem(const QString &ItemStr);

    // The selection (not the scroll position): the selected entry's index,
    // -1 when none.
    int topIndex() const;
    // Selects entry v (past the end: the last entry; -1: none) and shows its
    // text on the face. v below -1 is refused (false) and changes nothing.
    bool setTopIndex(int v);

    bool showSize() const { return showSize_; }
    // Swaps the faces at once; the size and the face text's place follow at
    // the next resize or design load.
    void setShowSize(bool small);

    // Read-only state, for the owner and for tests.
    Face visibleFace() const { return visibleFace_; }
    QString faceText() const { return faceText_; }
    bool isListOpen() const { return listOpen_; }
    int count() const;
    QWidget *listWindow() const;

    void loadDesign(const DesignSettings &settings) override;
    void saveDesign(DesignSettings &settings) const override;

signals:
    // The user chose entry E_Index on the open list.
    void Click(int E_Index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawAndPlaceList();
    // Folds an open list, without Click.
    void fold();
    // The application's events are watched only while the list is open.
    void watchOutside(bool on);
    void placeList();
    void fit();
    void trackPointer(const QPointF &position);
    void choose();

    DropDownList *list_;
    bool showSize_ = false;
    bool listOpen_ = false;
    bool facePressed_ = false;
    bool watching_ = false;
    Face visibleFace_ = Face::Normal;
    QString faceText_ = QStringLiteral("0");
    // The face text's place in twips and its size, set by a resize or load.
    QPointF textPlaceTwips_;
    double textPoints_ = 10.5;
};

} // namespace controls
