#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace console {

// A look-only picture of a console window: a header strip, a side panel.
// It shows its image when it has one, else its column titles spread evenly
// over its width on a dark band (a header strip drawn from its titles).
// Mouse presses pass on to the window below.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setTitles(const QStringList &titles);
    QStringList titles() const { return titles_; }
    void setPixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList titles_;
    QPixmap pixmap_;
};

} // namespace console
