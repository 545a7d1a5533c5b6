#pragma once

#include <QStringList>
#include <QWidget>

namespace controls {

// The list that a drop-down control drops: a frameless, always-on-top tool
// window of its own, owned by the control, that never takes the focus, so
// the control keeps it while the list is open and a press on the control's
// face still reaches the face. It holds the entries and the selection and
// reports the pointer; choosing is the control's business.
class DropDownList : public QWidget
{
    Q_OBJECT
public:
    explicit DropDownList(QWidget *owner);

    void append(const QString &text);
    int count() const { return static_cast<int>(entries_.size()); }
    QString text(int index) const { return entries_.value(index); }

    // -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

    // The list grows with its entries, so it never scrolls.
    int firstVisibleRow() const { return 0; }
    // 20 twips per point of the list's font, as a list box lays out its rows.
    long long rowHeightTwips() const;

signals:
    void pointerMoved(const QPointF &position);
    void pressed();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList entries_;
    int selected_ = -1;
};

} // namespace controls
