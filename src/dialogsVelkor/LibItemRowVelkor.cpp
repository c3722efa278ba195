/*
 * Draws one library row as four columns whose widths are worked out again from the current width
 * on every layout and paint. paintEvent draws the number, name and date texts. A child tick button
 * sits in the tick column. Both setView and resizeEvent go through _applyTick, so the button's
 * size, caption and state follow the view and the geometry. pointerUp turns a release inside the
 * row into onTap.
 */
#include "dialogsVelkor/LibItemRowVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ChooseTextButtonPage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
constexpr double kNumberWidth = 70;
constexpr double kTickWidth = 140;
constexpr double kDateWidth = 250;
constexpr double kTickArea = 50;
constexpr double kTickImage = 40;
constexpr double kTextPad = 10;
constexpr QRgb kNumberColor = 0xFF8D95A6;
} // namespace

std::array<double, LibItemRowVelkor::ColumnCount> LibItemRowVelkor::columnWidths(double width)
{
    // The date takes what its 19 characters need; the name the rest, so a full 36-byte name
    // shows whole wherever it can.
    const double date = DS::w(kDateWidth);
    // At one pixel per design unit, a 1000-pixel row gives name = 1000 - 210 - 250 = 540. The
    // clamp keeps a narrow row's name column at zero instead of negative.
    const double name = std::max(0.0, width - DS::w(kNumberWidth + kTickWidth) - date);
    return {DS::w(kNumberWidth), DS::w(kTickWidth), name, date};
}

QRectF LibItemRowVelkor::columnRect(Column column, const QSizeF &size)
{
    const auto widths = columnWidths(size.width());
    double x = 0;
    // A column's x is the sum of the widths before it, so Name starts at 70 + 140 = 210 units.
    for (int c = 0; c < int(column); ++c)
        x += widths[size_t(c)];
    return QRectF(x, 0, widths[size_t(column)], size.height());
}

LibItemRowVelkor::LibItemRowVelkor(const View &view, Calls calls, bool isHeader, QWidget *parent)
    : PointerWidgetVelkor(parent), mView(view), mCalls(std::move(calls)), mIsHeader(isHeader)
{
    setFixedHeight(int(std::round(DS::h(kRowHeight))));
    ChooseTextButtonPage::Params tick;
    // mCalls is read when the tap happens, so an empty onTick does nothing.
    tick.onTap = [this] {
        if (mCalls.onTick)
            mCalls.onTick();
    };
    mTick = new ChooseTextButtonPage(std::move(tick), this);
    // At this point the widget has not been laid out yet; resizeEvent applies the tick again once
    // the real size is known.
    _applyTick();
}

void LibItemRowVelkor::setView(const View &view)
{
    // The defaulted == compares every View field, so an identical view skips both the tick rebuild
    // and the repaint.
    if (view == mView)
        return;
    mView = view;
    _applyTick();
    update();
}

void LibItemRowVelkor::_applyTick()
{
    const QRectF cell = columnRect(Tick, size());
    ChooseTextButtonPage::Params tick = mTick->params();
    // The header's tick carries its caption across the column; a row's is a 50-unit square.
    const double side = std::min(DS::r(kTickArea), double(height()));
    tick.width = mIsHeader ? cell.width() : side;
    tick.height = mIsHeader ? cell.height() : side;
    tick.imageWidth = DS::r(kTickImage);
    tick.imageHeight = DS::r(kTickImage);
    tick.text = mView.tickCaption;
    tick.isSelect = mView.ticked;
    tick.textStyle = VelkorKTextStyle::greyVelkorTS19();
    mTick->setParams(std::move(tick));
    // A row's tick box is centred in its cell, while the header's box fills the whole cell.
    const QRectF box = mIsHeader ? cell : QRectF(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    mTick->setGeometry(box.toRect());
    // The button is hidden when the view is not tickable, but it is still sized and placed.
    mTick->setVisible(mView.tickable);
}

void LibItemRowVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _applyTick();
}

void LibItemRowVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A default, invalid QColor leaves the row unfilled.
    if (mView.background.isValid())
        p.fillRect(rect(), mView.background);
    const QSizeF size = this->size();
    const auto text = [&](Column column, const QString &value, const VelkorKTextStyle &style, Qt::Alignment align) {
        p.setFont(style.font());
        p.setPen(style.color());
        // Each text is inset by 10 units on both sides and elided to fit what remains.
        const QRectF cell = columnRect(column, size).adjusted(DS::w(kTextPad), 0, -DS::w(kTextPad), 0);
        const QString shown = QFontMetricsF(p.font()).elidedText(value, Qt::ElideRight, cell.width());
        p.drawText(cell, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
    };
    const VelkorKTextStyle body = mIsHeader ? VelkorKTextStyle::greyVelkorTS19() : VelkorKTextStyle::blackVelkorTS23();
    const VelkorKTextStyle number = mIsHeader ? body : VelkorKTextStyle::make(kNumberColor, 19);
    text(Number, mView.number, number, Qt::AlignHCenter);
    text(Name, mView.name, body, Qt::AlignLeft);
    text(Date, mView.date, body, Qt::AlignLeft);
}

void LibItemRowVelkor::pointerUp(const QPointF &position, bool released)
{
    // onTap fires only when released is true and the point lies inside the row.
    if (released && rect().contains(position.toPoint()) && mCalls.onTap)
        mCalls.onTap();
}
