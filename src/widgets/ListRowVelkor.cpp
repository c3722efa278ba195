/*
 * Lays out and draws one list row, or its header, from a column table. columnWidths turns the
 * table into pixel widths and columnRect turns those into cells. _applyChildren places the tick
 * box and the button in those cells, and paintEvent draws the texts there. A resize or a new view
 * places the children again.
 */
#include "widgets/ListRowVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
constexpr double kTextPad = 10;

VelkorKTextStyle styleOf(const ListRowVelkor::Text &text) { return VelkorKTextStyle::make(text.argb, text.size); }
} // namespace

QList<double> ListRowVelkor::columnWidths(const Look &look, double width)
{
    // Every column's width adds to the fixed total; only columns without a positive width add
    // their shares.
    double fixed = 0;
    int shares = 0;
    for (const Column &c : look.columns) {
        fixed += c.width;
        shares += c.width > 0 ? 0 : c.shares;
    }
    // At a scale where DS::w(100) is 100, columns of 100, 1 share and 2 shares in a 400 px row get
    // 100, 100 and 200; when the fixed columns need more than the row, the shared columns get 0.
    const double share = shares > 0 ? std::max(0.0, width - DS::w(fixed)) / shares : 0;
    QList<double> widths;
    for (const Column &c : look.columns)
        widths.append(c.width > 0 ? DS::w(c.width) : c.shares * share);
    return widths;
}

QRectF ListRowVelkor::columnRect(const Look &look, int column, const QSizeF &size)
{
    const QList<double> widths = columnWidths(look, size.width());
    if (column < 0 || column >= widths.size())
        return {};
    double x = 0;
    for (int c = 0; c < column; ++c)
        x += widths.at(c);
    return QRectF(x, 0, widths.at(column), size.height());
}

ListRowVelkor::ListRowVelkor(Look look, const View &view, Calls calls, bool isHeader, QWidget *parent)
    : PointerWidgetVelkor(parent), mLook(std::move(look)), mView(view), mCalls(std::move(calls)), mIsHeader(isHeader)
{
    setFixedHeight(int(std::round(DS::h(kRowHeight))));
    ChooseTextButtonPage::Params tick;
    tick.onTap = [this] {
        if (mCalls.onTick)
            mCalls.onTick();
    };
    mTick = new ChooseTextButtonPage(std::move(tick), this);
    // Without a Button column mButton stays null, and _applyChildren stops after the tick box.
    if (_column(Column::Button) >= 0)
        mButton = new ImageButtonVelkor(nullptr, {}, this);
    _applyChildren();
}

int ListRowVelkor::_column(Column::Kind kind) const
{
    for (int c = 0; c < mLook.columns.size(); ++c)
        if (mLook.columns.at(c).kind == kind)
            return c;
    return -1;
}

void ListRowVelkor::setView(const View &view)
{
    if (view == mView)
        return;
    mView = view;
    _applyChildren();
    update();
}

void ListRowVelkor::_applyChildren()
{
    const QSizeF size = this->size();
    const QRectF cell = columnRect(_column(Column::Tick));
    // The header's tick carries its caption across the column; a row's may be a square.
    QRectF box = cell;
    if (!mIsHeader && mLook.rowTickSide > 0) {
        // The square is centred in the cell and never taller than the row.
        const double side = std::min(DS::r(mLook.rowTickSide), size.height());
        box = QRectF(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    }
    // Starting from the tick box's current parameters keeps whatever this method does not set,
    // such as its onTap.
    ChooseTextButtonPage::Params tick = mTick->params();
    tick.width = box.width();
    tick.height = box.height();
    tick.imageWidth = DS::r(mLook.tickImage);
    tick.imageHeight = DS::r(mLook.tickImage);
    tick.text = mView.text(_column(Column::Tick));
    tick.isSelect = mView.ticked;
    tick.textStyle = styleOf(mLook.headerText);
    mTick->setParams(std::move(tick));
    mTick->setGeometry(box.toRect());
    mTick->setVisible(mView.tickable);

    if (!mButton)
        return;
    const QRectF buttonCell = columnRect(_column(Column::Button));
    // The button is a square of the design picture size, capped by the row height, centred in its
    // cell.
    const double side = std::min(DS::r(mLook.buttonImage), size.height());
    ImageButtonVelkor::Params button;
    button.normalImage = mView.buttonImage;
    button.width = side;
    button.height = side;
    button.pressOpacity = 0.5;
    button.onClick = [this](bool) {
        if (mCalls.onButton)
            mCalls.onButton();
    };
    mButton->setParams(std::move(button));
    mButton->setGeometry(
        QRectF(buttonCell.center().x() - side / 2, buttonCell.center().y() - side / 2, side, side).toRect());
    // Without a picture the button hides, and paintEvent draws that column's text instead.
    mButton->setVisible(!mView.buttonImage.isEmpty());
}

void ListRowVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The cells depend on the width and the squares on the height, so each resize places the
    // children again.
    _applyChildren();
}

void ListRowVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (mView.background.isValid())
        p.fillRect(rect(), mView.background);
    for (int c = 0; c < mLook.columns.size(); ++c) {
        const Column &column = mLook.columns.at(c);
        // The tick column is always left to the tick box; the button column is left only while the
        // button has a picture.
        if (column.kind == Column::Tick || (column.kind == Column::Button && !mView.buttonImage.isEmpty()))
            continue;
        // A header uses headerText in every column; a row uses the column's own text when set,
        // otherwise the rows' text.
        const VelkorKTextStyle style = styleOf(mIsHeader ? mLook.headerText : column.rowText.value_or(mLook.rowText));
        p.setFont(style.font());
        p.setPen(style.color());
        const QRectF cell = columnRect(c).adjusted(DS::w(kTextPad), 0, -DS::w(kTextPad), 0);
        const int flags = int(column.align | Qt::AlignVCenter) | Qt::TextSingleLine;
        // Header captions are fixed texts: they may use the neighbours' spare room, never elide.
        if (mIsHeader)
            p.drawText(cell, flags | Qt::TextDontClip, mView.text(c));
        else
            p.drawText(cell, flags, QFontMetricsF(p.font()).elidedText(mView.text(c), Qt::ElideRight, cell.width()));
    }
}

void ListRowVelkor::pointerUp(const QPointF &position, bool released)
{
    // Only a release inside the row counts; a release outside it, or an end where released is
    // false, calls nothing.
    if (released && rect().contains(position.toPoint()) && mCalls.onTap)
        mCalls.onTap();
}
