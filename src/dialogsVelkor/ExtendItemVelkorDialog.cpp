/*
 * Shows a frameless popup list of mCount rows that the user can scroll, laid out once by
 * layoutRows from the clamped Params. ItemListWidget draws and hit-tests the rows from that same
 * RowLayout, so the painted rows and the tapped rows always agree. A completed tap goes through a
 * queued selectRow, which calls mOnSelect and then accepts. WA_DeleteOnClose deletes the dialog
 * after it closes. The box is placed relative to its parent's window each time it is shown.
 */
#include "dialogsVelkor/ExtendItemVelkorDialog.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "dialogsVelkor/VelkorBoxDialog.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/RoundedWindowVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "utilsVelkor/LogUtils16.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {

const QString kBackground = QStringLiteral("imagesVelkor/effects_menu_dialog_bg.png");
const QString kSeparator = QStringLiteral("imagesVelkor/edit_split_line.png");

// The rows of the list, drawn and hit-tested from the dialog's row layout.
class ItemListWidget : public QWidget
{
public:
    explicit ItemListWidget(ExtendItemVelkorDialog *dialog) : mDialog(dialog)
    {
        // The list widget is exactly as tall as the laid-out rows; the scroll area sets only its
        // width, because it is widget-resizable.
        setFixedHeight(int(std::ceil(dialog->rowLayout().height)));
        setAttribute(Qt::WA_Hover);
    }

protected:
    // Only y is tested: each row is probed at its own x. A y on the edge shared by two rows goes
    // to the earlier row, because QRectF::contains includes edges and the first hit returns.
    // Separator gaps give -1.
    int rowAt(const QPointF &pos) const
    {
        const auto &rows = mDialog->rowLayout().rows;
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).contains(QPointF(rows.at(i).x(), pos.y())))
                return i;
        return -1;
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // A press that is not a left press, or that lands on a separator, gives -1, so the release
        // that follows selects nothing.
        mPressed = event->button() == Qt::LeftButton ? rowAt(event->position()) : -1;
        update();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A row is chosen only if the left button is pressed and released on the same row. Pressed
        // state is cleared and repainted first.
        const int row = mPressed;
        mPressed = -1;
        update();
        // Chosen after this event is handled: the host may tear down the trigger and this list.
        if (row >= 0 && event->button() == Qt::LeftButton && rowAt(event->position()) == row)
            QMetaObject::invokeMethod(mDialog, [d = mDialog, row] { d->selectRow(row); }, Qt::QueuedConnection);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const auto &params = mDialog->params();
        const auto &layout = mDialog->rowLayout();

        const QPixmap line = ImageUtils16::cachedPixmap(kSeparator);
        // Rows and separators are stretched to the widget's current width, which can be narrower
        // than mWidth once a vertical scroll bar appears.
        const auto fullWidth = [this](const QRectF &r) { return QRectF(0, r.y(), width(), r.height()); };
        for (const QRectF &laid : layout.separators) {
            const QRectF sep = fullWidth(laid);
            // If the separator picture is missing, a flat line in the same colour as the fallback
            // border is drawn instead.
            if (line.isNull())
                p.fillRect(sep, QColor::fromRgba(0xFF9BB2C2));
            else
                p.drawPixmap(sep, line, QRectF(line.rect()));
        }

        const VelkorKTextStyle style = VelkorKTextStyle::make(0xFF000000, 23);
        p.setFont(style.font());
        p.setPen(style.color());
        const qreal dpr = devicePixelRatioF();
        for (int i = 0; i < layout.rows.size(); ++i) {
            const QRectF row = fullWidth(layout.rows.at(i));
            // Ink: the pressed row darkens until release.
            if (i == mPressed)
                p.fillRect(row, QColor(0, 0, 0, 28));
            // The text and image lists may be shorter than mCount; rows without an entry are
            // simply left blank.
            if (i < params.mTextList.size())
                p.drawText(row, Qt::AlignCenter, params.mTextList.at(i));
            if (i < params.mImageList.size()) {
                // The picture at its own proportions, as large as fits the row with a margin.
                const QPixmap src = ImageUtils16::cachedPixmap(params.mImageList.at(i));
                if (src.isNull())
                    continue;
                // The picture fills 80 % of the row and keeps its proportions, but it is never
                // enlarged past its own logical size. For a 180×50 row and a 96×96 picture at dpr
                // 2, the fit is 40×40, which is under the 48 logical pixels, so it stays 40×40. It
                // is then tinted at 80×80 device pixels.
                QSizeF sz = QSizeF(src.size()).scaled(row.size() * 0.8, Qt::KeepAspectRatio);
                if (sz.width() > src.width() / dpr)
                    sz = QSizeF(src.size()) / dpr;
                const QPixmap tinted = ImageUtils16::tintedSvg(params.mImageList.at(i), (sz * dpr).toSize(), Qt::black);
                QRectF target(QPointF(0, 0), sz);
                target.moveCenter(row.center());
                p.drawPixmap(target, tinted, QRectF(tinted.rect()));
            }
        }
    }

private:
    ExtendItemVelkorDialog *mDialog;
    int mPressed = -1;
};

} // namespace

ExtendItemVelkorDialog::ExtendItemVelkorDialog(Params params, QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), mParams(std::move(params))
{
    RoundedWindowVelkor::prepare(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A negative count becomes 0, and a height or width that is NaN, infinite or below 1 becomes
    // 1, so the layout and box sizes stay positive and finite.
    mParams.mCount = std::max(0, mParams.mCount);
    if (!std::isfinite(mParams.mItemHeight) || mParams.mItemHeight < 1)
        mParams.mItemHeight = 1;
    if (!std::isfinite(mParams.mWidth) || mParams.mWidth < 1)
        mParams.mWidth = 1;
    // Separators are 2 height units. Only mSelectIndex in 0..mCount-1 gets separators, so -1 gives
    // a plain list.
    mLayout = layoutRows(mParams.mCount, mParams.mSelectIndex, mParams.mItemHeight, mParams.mWidth, DS::h(2));

    const QSizeF box = boxSize();
    setFixedSize(QSize(int(std::round(box.width())), int(std::round(box.height()))));
    RoundedWindowVelkor::shape(this, DS::r(8));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    // The top margin is the one-pixel border; the bottom margin is 10 height units.
    column->setContentsMargins(0, _marginTop(), 0, _marginBottom());

    mArea = new QScrollArea(this);
    mArea->setFrameShape(QFrame::NoFrame);
    mArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mArea->setWidgetResizable(true);
    mArea->setStyleSheet(VelkorBoxDialog::scrollAreaStyle());
    mArea->setWidget(new ItemListWidget(this));
    column->addWidget(mArea);
}

// With count 3, selectIndex 1, itemHeight 50 and separatorHeight 2: row 0 is 0–50, a separator
// 50–52, row 1 52–102, a separator 102–104, row 2 104–154. height is 154.
ExtendItemVelkorDialog::RowLayout ExtendItemVelkorDialog::layoutRows(int count, int selectIndex, double itemHeight,
                                                                     double width, double separatorHeight)
{
    RowLayout out;
    double y = 0;
    for (int i = 0; i < count; ++i) {
        const bool current = i == selectIndex;
        if (current) {
            out.separators.append(QRectF(0, y, width, separatorHeight));
            y += separatorHeight;
        }
        out.rows.append(QRectF(0, y, width, itemHeight));
        y += itemHeight;
        if (current) {
            out.separators.append(QRectF(0, y, width, separatorHeight));
            y += separatorHeight;
        }
    }
    out.height = y;
    return out;
}

QSizeF ExtendItemVelkorDialog::boxSize() const
{
    // Four rows show and more scroll; a shorter list gets a box that holds just its rows.
    if (mParams.mCount >= kVisibleRows)
        return QSizeF(mParams.mWidth, kVisibleRows * mParams.mItemHeight + _marginTop() + DS::h(15));
    return QSizeF(mParams.mWidth, std::ceil(mLayout.height) + _marginTop() + _marginBottom());
}

int ExtendItemVelkorDialog::_marginTop() { return kBorder; }
int ExtendItemVelkorDialog::_marginBottom() { return int(std::round(DS::h(10))); }

QRect ExtendItemVelkorDialog::boxGeometry() const
{
    // mPosition is in the parent's window coordinates, so the window's global origin is added.
    // Without a parent it is used as a screen position.
    QPointF topLeft = mParams.mPosition;
    if (const QWidget *p = parentWidget())
        topLeft += p->window()->mapToGlobal(QPointF(0, 0));
    return QRect(topLeft.toPoint(), size());
}

QPointF ExtendItemVelkorDialog::positionBelow(const QWidget *trigger)
{
    return QPointF(trigger->mapTo(trigger->window(), QPoint(0, trigger->height())));
}

ExtendItemVelkorDialog *ExtendItemVelkorDialog::openBelow(QWidget *trigger, Params params)
{
    // The trigger becomes the parent, so positionBelow's window coordinates match the mapping
    // boxGeometry uses.
    params.mPosition = positionBelow(trigger);
    params.mItemHeight = trigger->height();
    params.mWidth = trigger->width();
    auto *dialog = new ExtendItemVelkorDialog(std::move(params), trigger);
    // open() returns at once; the list reports later through mOnSelect.
    dialog->open();
    return dialog;
}

QWidget *ExtendItemVelkorDialog::listWidget() const
{
    return mArea->widget();
}

QList<int> ExtendItemVelkorDialog::visibleRows() const
{
    // The scroll bar value is the list's pixel offset. Rows that are only partly in the viewport
    // are left out.
    const double top = mArea->verticalScrollBar()->value();
    const double bottom = top + mArea->viewport()->height();
    QList<int> visible;
    for (int i = 0; i < mLayout.rows.size(); ++i)
        if (mLayout.rows.at(i).top() >= top && mLayout.rows.at(i).bottom() <= bottom)
            visible.append(i);
    return visible;
}

void ExtendItemVelkorDialog::selectRow(int index)
{
    // Indices outside 0..mCount-1 are ignored, including rows that have no text.
    if (index < 0 || index >= mParams.mCount)
        return;
    LogUtils16::d(QStringLiteral("extend item selected %1").arg(index));
    // The host hears first; then the list goes.
    const auto onSelect = mParams.mOnSelect;
    const QPointer<ExtendItemVelkorDialog> self(this);
    if (onSelect)
        onSelect(index);
    // The host may have torn down the trigger, and this list with it.
    if (self)
        accept();
}

void ExtendItemVelkorDialog::showEvent(QShowEvent *event)
{
    // The box is moved before the base show so it first appears below its trigger.
    move(boxGeometry().topLeft());
    QDialog::showEvent(event);
}

void ExtendItemVelkorDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap bg = ImageUtils16::cachedPixmap(kBackground);
    // The background picture, when present, replaces the drawn box entirely. The fallback stroke
    // is inset by half a pixel so the one-pixel border stays inside the widget.
    if (!bg.isNull()) {
        p.drawPixmap(QRectF(rect()), bg, QRectF(bg.rect()));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(0xFF9BB2C2), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), DS::r(8), DS::r(8));
}
