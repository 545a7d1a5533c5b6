#include "controls/combo_box.h"

#include "controls/bgr_colour.h"
#include "controls/combo_box_faces.h"
#include "controls/design_settings.h"
#include "controls/drop_down_list.h"
#include "platform/rounding.h"
#include "platform/screen_metrics.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace controls {

namespace {
constexpr unsigned int kBackground = 0x7F7F7F;
constexpr unsigned int kFaceText = 0xFFFFC0;
constexpr double kListPixelsPerEntry = 12.5;
constexpr int kArrowWidth = 15;
const QString kShowSize = QStringLiteral("ShowSize");
} // namespace

C_ComboBox::C_ComboBox(QWidget *parent)
    : CustomControl(parent), list_(new DropDownList(this))
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrColour(kBackground));
    setPalette(pal);
    setAutoFillBackground(true);
    // A press gives the control the focus, so that losing it folds the list;
    // it takes no key, so Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);

    list_->resize(comboFaceSize(false).width(), 0);
    list_->hide();
    connect(list_, &DropDownList::pointerMoved, this, &C_ComboBox::trackPointer);
    connect(list_, &DropDownList::pressed, this, &C_ComboBox::choose);
    fit();
}

void C_ComboBox::addItem(const QString &ItemStr)
{
    list_->append(ItemStr);
    if (list_->selectedIndex() < 0)
        list_->setSelectedIndex(0);
    const double ty = static_cast<double>(platform::screen().twipsPerPixelY());
    list_->resize(list_->width(), platform::twipsToPixelsY(list_->count() * kListPixelsPerEntry * ty));
    markChanged(QStringLiteral("AddItem"));
}

int C_ComboBox::topIndex() const
{
    return list_->selectedIndex();
}

bool C_ComboBox::setTopIndex(int v)
{
    if (v < -1)
        return false;
    if (v >= list_->count())
        v = list_->count() - 1;
    list_->setSelectedIndex(v);
    faceText_ = v >= 0 ? list_->text(v) : QString();
    update();
    markChanged(QStringLiteral("TopIndex"));
    return true;
}

void C_ComboBox::setShowSize(bool small)
{
    showSize_ = small;
    drawAndPlaceList();
    markChanged(kShowSize);
}

int C_ComboBox::count() const
{
    return list_->count();
}

QWidget *C_ComboBox::listWindow() const
{
    return list_;
}

void C_ComboBox::loadDesign(const DesignSettings &settings)
{
    showSize_ = settings.readBool(kShowSize, false);
    fit();
}

void C_ComboBox::saveDesign(DesignSettings &settings) const
{
    settings.write(kShowSize, showSize_);
}

void C_ComboBox::mousePressEvent(QMouseEvent *event)
{
    facePressed_ = true;
    listOpen_ = !listOpen_;
    drawAndPlaceList();
    event->accept();
}

void C_ComboBox::mouseReleaseEvent(QMouseEvent *event)
{
    facePressed_ = false;
    drawAndPlaceList();
    event->accept();
}

void C_ComboBox::focusOutEvent(QFocusEvent *event)
{
    CustomControl::focusOutEvent(event);
    fold();
}

void C_ComboBox::hideEvent(QHideEvent *event)
{
    // The list is a window of its own and would stay on screen without its
    // control.
    CustomControl::hideEvent(event);
    fold();
}

void C_ComboBox::changeEvent(QEvent *event)
{
    // Disabled, the control hears no release and no press elsewhere: it
    // shows neither a pressed face nor an open list meanwhile.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && (facePressed_ || listOpen_)) {
        facePressed_ = false;
        listOpen_ = false;
        drawAndPlaceList();
    }
    CustomControl::changeEvent(event);
}

// While the list is open: most controls take no focus when pressed, so a
// press elsewhere is told by the press itself, which folds the list and
// then goes on to what it landed on. Escape folds it too, and so does the
// window moving, being minimised or deactivated, which would leave it
// floating loose.
bool C_ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (!listOpen_ || !watched->isWidgetType())
        return false;
    const auto *w = static_cast<const QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The face and the list take their own presses.
        if (w != this && w != list_ && !list_->isAncestorOf(w))
            fold();
        return false;
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent *>(event)->key() != Qt::Key_Escape || w->window() != window())
            return false;
        fold();
        return true;
    case QEvent::Move:
    case QEvent::WindowDeactivate:
        if (w == window())
            fold();
        return false;
    case QEvent::WindowStateChange:
        if (w == window() && window()->isMinimized())
            fold();
        return false;
    default:
        return false;
    }
}

void C_ComboBox::fold()
{
    if (!listOpen_)
        return;
    listOpen_ = false;
    drawAndPlaceList();
}

void C_ComboBox::watchOutside(bool on)
{
    if (on == watching_)
        return;
    watching_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void C_ComboBox::resizeEvent(QResizeEvent *event)
{
    CustomControl::resizeEvent(event);
    fit();
}

void C_ComboBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool small = visibleFace_ == Face::Small || visibleFace_ == Face::SmallPressed;
    const bool pressed = visibleFace_ == Face::NormalPressed || visibleFace_ == Face::SmallPressed;
    paintComboFace(p, small, pressed);

    const platform::ScreenMetrics &screen = platform::screen();
    const QPointF at(textPlaceTwips_.x() / static_cast<double>(screen.twipsPerPixelX()),
                     textPlaceTwips_.y() / static_cast<double>(screen.twipsPerPixelY()));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(textPoints_);
    font.setBold(true);
    p.setFont(font);
    p.setPen(bgrColour(kFaceText));
    // A long text stops short of the arrow, so the arrow always shows.
    p.setClipRect(0, 0, width() - kArrowWidth, height());
    p.drawText(QRectF(at, QSizeF(width(), height())), Qt::AlignLeft | Qt::AlignTop, faceText_);
}

void C_ComboBox::drawAndPlaceList()
{
    if (showSize_)
        visibleFace_ = facePressed_ ? Face::SmallPressed : Face::Small;
    else
        visibleFace_ = facePressed_ ? Face::NormalPressed : Face::Normal;
    update();
    watchOutside(listOpen_);
    if (!listOpen_) {
        list_->hide();
        return;
    }
    placeList();
    // The list stays on top of every window by its flags.
    list_->show();
}

// Works in twips, as the layout does: the list drops one twip below the face,
// or ends one twip above the control when it would reach the screen's bottom.
void C_ComboBox::placeList()
{
    const platform::ScreenMetrics &screen = platform::screen();
    const double tx = static_cast<double>(screen.twipsPerPixelX());
    const double ty = static_cast<double>(screen.twipsPerPixelY());
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    const double left = corner.x() * tx;
    const double top = corner.y() * ty;
    const double face = comboFaceSize(showSize_).height() * ty;
    const double listHeight = list_->height() * ty;

    const long long below = platform::roundHalfEven(top + face + 1);
    const bool upwards = listHeight + static_cast<double>(below)
                         >= static_cast<double>(screen.screenHeightTwips());
    const double listTop = upwards ? top - listHeight - 1 : top + face + 1;
    list_->move(platform::twipsToPixelsX(left), platform::twipsToPixelsY(listTop));
}

void C_ComboBox::fit()
{
    if (showSize_) {
        textPlaceTwips_ = QPointF(40, 10);
        textPoints_ = 9.0;
    } else {
        textPlaceTwips_ = QPointF(40, 50);
        textPoints_ = 10.5;
    }
    const QSize face = comboFaceSize(showSize_);
    if (size() != face)
        resize(face);
    drawAndPlaceList();
}

void C_ComboBox::trackPointer(const QPointF &position)
{
    const double ty = static_cast<double>(platform::screen().twipsPerPixelY());
    const long long rowHeight = list_->rowHeightTwips();
    if (rowHeight <= 0)
        return;
    const long long row = platform::roundHalfEven(position.y() * ty) / rowHeight;
    const long long index = row + list_->firstVisibleRow();
    if (index >= 0 && index < list_->count())
        list_->setSelectedIndex(static_cast<int>(index));
}

void C_ComboBox::choose()
{
    const int index = list_->selectedIndex();
    listOpen_ = false;
    if (index < 0) {
        // Nothing to choose: a handler must never get an entry that is not there.
        drawAndPlaceList();
        return;
    }
    faceText_ = list_->text(index);
    drawAndPlaceList();
    emit Click(index);
}

} // namespace controls
