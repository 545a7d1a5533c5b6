#include "link/comm_indicator.h"

#include "link/comm_log.h"
#include "platform/twips.h"
#include "platform/window_timer.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

namespace comm {

namespace {
QPointer<CommIndicator> &loadedWindow()
{
    static QPointer<CommIndicator> window;
    return window;
}

// The box's offsets from the window's outer size, in twips.
constexpr double kTextWidthOffset = 100;
constexpr double kTextHeightOffset = 350;
constexpr int kRefreshMs = 200;
} // namespace

CommIndicator::CommIndicator()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      Text1(new QPlainTextEdit(this)),
      Timer1(new platform::WindowTimer(kRefreshMs, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Double-click the empty display can be stretched or wide"));
    resize(platform::twipsToPixelsX(2625), platform::twipsToPixelsY(9930));

    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Double-clicks land on the box's viewport.
    Text1->viewport()->installEventFilter(this);

    connect(Timer1, &platform::WindowTimer::tick, this, &CommIndicator::refresh);

    // Load.
    loaded_ = true;
    shownLength_ = 0;
    CommLog::instance().setOpen(true);
    Timer1->setEnabled(true);
    placeText();
}

CommIndicator::~CommIndicator()
{
    unload();
}

CommIndicator *CommIndicator::showWindow()
{
    QPointer<CommIndicator> &window = loadedWindow();
    if (!window) {
        window = new CommIndicator;
        window->show();
    } else {
        // Loaded already: bring the same window forward.
        window->show();
        window->raise();
        window->activateWindow();
    }
    return window;
}

CommIndicator *CommIndicator::instance()
{
    return loadedWindow().data();
}

void CommIndicator::unload()
{
    if (!loaded_)
        return;
    loaded_ = false;
    Timer1->setEnabled(false);
    CommLog::instance().setOpen(false);
    // The window is deleted later; a "w" before then loads a new one.
    if (loadedWindow() == this)
        loadedWindow() = nullptr;
}

void CommIndicator::refresh()
{
    CommLog &log = CommLog::instance();
    if (log.length() == shownLength_)
        return;
    if (log.length() > MaxLogLength) {
        Text1->clear();
        log.clear();
    }
    // The box breaks lines at "\n"; a kept "\r" would show as a stray mark.
    QString shown = log.text();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text1->setPlainText(shown);
    Text1->moveCursor(QTextCursor::End);
    shownLength_ = log.length();
}

void CommIndicator::closeEvent(QCloseEvent *event)
{
    unload();
    event->accept();
}

void CommIndicator::placeText()
{
    const QSize outer = frameGeometry().size();
    const double width = platform::pixelsToTwipsX(outer.width()) - kTextWidthOffset;
    const double height = platform::pixelsToTwipsY(outer.height()) - kTextHeightOffset;
    // A window smaller than the offsets leaves the box at its last size.
    if (width < 0 || height < 0)
        return;
    Text1->setGeometry(0, 0, platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

// The outer size includes the frame, which the window system may only report
// once the window is shown or moved; the box follows every change.
void CommIndicator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeText();
}

void CommIndicator::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeText();
}

void CommIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeText();
}

bool CommIndicator::eventFilter(QObject *watched, QEvent *event)
{
    // A filter sees the mouse of a disabled box too.
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonDblClick
        && Text1->viewport()->isEnabled())
        CommLog::instance().clear();   // the box follows at the next refresh
    return QWidget::eventFilter(watched, event);
}

} // namespace comm
