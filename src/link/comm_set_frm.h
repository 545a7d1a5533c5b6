#pragma once

#include <QDialog>

class QComboBox;
class QKeyEvent;
class QPushButton;
class QRadioButton;

namespace comm {

// The port chooser: "Auto Find" (the large console tries COM1 to COM12) or
// "Manual Set" with one port from COM1 to COM15. OK stores the choice in
// programState().userCommPort and in the per-user setting; the close box
// changes nothing. Each instance loads afresh from userCommPort.
class CommSetFrm : public QDialog
{
    Q_OBJECT
public:
    explicit CommSetFrm(QWidget *owner = nullptr);

    // Shows a new chooser modal to owner and returns when it is closed.
    static void showModal(QWidget *owner);

    QRadioButton *const Option1;   // "Auto Find"
    QRadioButton *const Option2;   // "Manual Set"
    QComboBox *const Combo1;       // "COMM 1" .. "COMM 15"
    QPushButton *const Command1;   // "OK"

protected:
    // Key preview: Enter runs OK whichever control has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void runOk();
};

} // namespace comm
