#include "link/comm_set_frm.h"

#include "link/program_state.h"
#include "link/user_comm_port.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace comm {

namespace {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top),
                 platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

constexpr int kPortCount = 15;

} // namespace

CommSetFrm::CommSetFrm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint),
      Option1(new QRadioButton(QStringLiteral("Auto Find"), this)),
      Option2(new QRadioButton(QStringLiteral("Manual Set"), this)),
      Combo1(new QComboBox(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Choose CommPort"));
    setFixedSize(platform::twipsToPixelsX(4875), platform::twipsToPixelsY(2100));
    Option1->setGeometry(twipsRect(780, 420, 2895, 195));
    Option2->setGeometry(twipsRect(780, 840, 2895, 195));
    Combo1->setGeometry(twipsRect(1080, 1080, 2715, 300));
    Command1->setGeometry(twipsRect(1680, 1560, 1095, 315));
    // OK runs from its click and from the key preview only, never twice.
    Command1->setAutoDefault(false);

    for (int port = 1; port <= kPortCount; ++port)
        Combo1->addItem(QStringLiteral("COMM %1").arg(port));
    Combo1->setCurrentIndex(0);
    Option1->setChecked(true);
    Combo1->setEnabled(false);

    const int port = programState().userCommPort;
    if (port > 0) {
        Option2->setChecked(true);
        Combo1->setEnabled(true);
        Combo1->setCurrentIndex(port - 1);
    }

    // Choosing "Auto Find" or "Manual Set" switches the list; its entry stays.
    connect(Option1, &QRadioButton::clicked, this, [this] { Combo1->setEnabled(false); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Combo1->setEnabled(true); });
    connect(Command1, &QPushButton::clicked, this, &CommSetFrm::runOk);

    for (QWidget *control : {static_cast<QWidget *>(Option1), static_cast<QWidget *>(Option2),
                             static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Command1)})
        control->installEventFilter(this);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void CommSetFrm::showModal(QWidget *owner)
{
    CommSetFrm chooser(owner);
    chooser.exec();
}

bool CommSetFrm::eventFilter(QObject *watched, QEvent *event)
{
    // A filter runs before a disabled control drops its keys: the chooser
    // takes none while its owner's operation has it disabled.
    if (event->type() == QEvent::KeyPress && static_cast<QWidget *>(watched)->isEnabled()
        && isEnter(static_cast<QKeyEvent *>(event))) {
        runOk();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CommSetFrm::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event)) {
        runOk();
        return;
    }
    // The chooser closes by OK or by its close box only.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CommSetFrm::runOk()
{
    const int port = Option1->isChecked() ? 0 : Combo1->currentIndex() + 1;
    programState().userCommPort = static_cast<qint16>(port);
    // A setting that cannot be stored still leaves the choice for this run.
    writeUserCommPortSetting(port);
    accept();
}

} // namespace comm
