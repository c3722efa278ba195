/*
 * Lays out and paints one scene-list row. columnWidths and columnRect turn a row width into six
 * cells. _applyChildren places the tick box and lock button into their cells from the current
 * View, and paintEvent draws the remaining texts into the same cells. setView and resizeEvent both
 * rerun _applyChildren, so child geometry and captions follow the latest size and data. A left
 * press and release inside the row that reach the row itself call onTap.
 */
#include "routes16/home/scenesVelkor/SceneItemRowVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
// Column widths and image sides in design units, scaled through DesignSizeVelkor before use.
constexpr double kNumberWidth = 70;
constexpr double kTickWidth = 140;
constexpr double kFadeWidth = 100;
constexpr double kLockWidth = 100;
constexpr double kTickImage = 32;
constexpr double kLockImage = 40;
constexpr double kTextPad = 10;
} // namespace

std::array<double, SceneItemRowVelkor::ColumnCount> SceneItemRowVelkor::columnWidths(double width)
{
    const double fixed = DS::w(kNumberWidth + kTickWidth + kFadeWidth + kLockWidth);
    // The fixed columns take 410 design units and the rest is split into five shares, clamped at
    // zero. If DS::w returned its argument, a width of 910 would give a share of 100: Name 300,
    // Date 200.
    const double share = std::max(0.0, width - fixed) / 5.0;
    return {DS::w(kNumberWidth), DS::w(kTickWidth), 3 * share, DS::w(kFadeWidth), DS::w(kLockWidth), 2 * share};
}

QRectF SceneItemRowVelkor::columnRect(Column column, const QSizeF &size)
{
    const auto widths = columnWidths(size.width());
    // The cell's x is the sum of the widths before it; for example, Fade starts after Number, Tick
    // and Name.
    double x = 0;
    for (int c = 0; c < int(column); ++c)
        x += widths[size_t(c)];
    return QRectF(x, 0, widths[size_t(column)], size.height());
}

QString SceneItemRowVelkor::lockImage(bool locked)
{
    return locked ? QStringLiteral("imagesVelkor/bt/scene_lock.png") : QStringLiteral("imagesVelkor/bt/scene_unlock.png");
}

SceneItemRowVelkor::SceneItemRowVelkor(const View &view, Calls calls, bool isHeader, QWidget *parent)
    : QWidget(parent), mView(view), mCalls(std::move(calls)), mIsHeader(isHeader)
{
    setFixedHeight(int(std::round(DS::h(kRowHeight))));
    ChooseTextButtonPage::Params tick;
    // The callback is read from mCalls at tap time and skipped when it is empty.
    tick.onTap = [this] {
        if (mCalls.onTick)
            mCalls.onTick();
    };
    mTick = new ChooseTextButtonPage(std::move(tick), this);
    // The lock button starts with empty params; _applyChildren fills its image, size and click
    // handler.
    mLock = new ImageButtonVelkor(nullptr, {}, this);
    // The row may still have its initial size here, so resizeEvent runs this again once the real
    // size is known.
    _applyChildren();
}

void SceneItemRowVelkor::setView(const View &view)
{
    // Uses View's defaulted ==, so an identical view causes neither relayout nor repaint.
    if (view == mView)
        return;
    mView = view;
    _applyChildren();
    update();
}

void SceneItemRowVelkor::_applyChildren()
{
    const QSizeF size = this->size();
    const QRectF tickRect = columnRect(Tick, size);
    // Starts from the tick box's current params, so fields not set here, such as onTap from the
    // constructor, are kept.
    ChooseTextButtonPage::Params tick = mTick->params();
    tick.width = tickRect.width();
    tick.height = size.height();
    tick.imageWidth = DS::r(kTickImage);
    tick.imageHeight = DS::r(kTickImage);
    tick.text = mView.tickCaption;
    tick.isSelect = mView.ticked;
    tick.textStyle = VelkorKTextStyle::make(0xFF8D95A6, 20);
    mTick->setParams(std::move(tick));
    mTick->setGeometry(tickRect.toRect());

    const QRectF lockCell = columnRect(Lock, size);
    // The lock picture is square and never taller than the row.
    const double side = std::min(DS::r(kLockImage), size.height());
    ImageButtonVelkor::Params lock;
    lock.normalImage = lockImage(mView.locked);
    lock.width = side;
    lock.height = side;
    lock.pressOpacity = 0.5;
    // The bool from the button is ignored; only onLock is forwarded, when set.
    lock.onClick = [this](bool) {
        if (mCalls.onLock)
            mCalls.onLock();
    };
    mLock->setParams(std::move(lock));
    // Centres the square in the Lock cell rather than filling it.
    mLock->setGeometry(QRectF(lockCell.center().x() - side / 2, lockCell.center().y() - side / 2, side, side).toRect());
    // When showLock is false the button is hidden and paintEvent writes lockText into the same
    // cell instead.
    mLock->setVisible(mView.showLock);
}

void SceneItemRowVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _applyChildren();
}

void SceneItemRowVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A default-constructed QColor is invalid, so rows without a background colour are not filled.
    if (mView.background.isValid())
        p.fillRect(rect(), mView.background);

    // Header captions a size smaller, so "Fade Time" fits its 100-unit column.
    const VelkorKTextStyle style = mIsHeader ? VelkorKTextStyle::make(0xFF8D95A6, 20) : VelkorKTextStyle::blackVelkorTS23();
    p.setFont(style.font());
    p.setPen(style.color());
    const QFontMetricsF metrics(p.font());
    const QSizeF size = this->size();
    const auto text = [&](Column column, const QString &value, Qt::Alignment align) {
        // Each text cell is inset by the padding on both sides before drawing or eliding.
        const QRectF cell = columnRect(column, size).adjusted(DS::w(kTextPad), 0, -DS::w(kTextPad), 0);
        // Header captions are fixed texts: they may use the neighbours' spare room, never elide.
        if (mIsHeader)
            p.drawText(cell, int(align | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, value);
        else
            p.drawText(cell, int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
                       metrics.elidedText(value, Qt::ElideRight, cell.width()));
    };
    text(Number, mView.number, Qt::AlignHCenter);
    text(Name, mView.name, Qt::AlignLeft);
    text(Fade, mView.fade, Qt::AlignHCenter);
    if (!mView.showLock)
        text(Lock, mView.lockText, Qt::AlignHCenter);
    text(Date, mView.date, Qt::AlignHCenter);
}

void SceneItemRowVelkor::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the tap; any other button clears it.
    mPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void SceneItemRowVelkor::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs an armed left press and a left release inside the row's rect; a drag that ends
    // outside does nothing.
    const bool tap = mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared on every release, so the next tap must start with a new press.
    mPressed = false;
    if (tap && mCalls.onTap)
        mCalls.onTap();
}
