/*
 * Draws a list column's header and turns a release inside it into the tap callback. paintEvent
 * fills a rounded box and draws the arrow from arrowPolygon. It then fits the text into the width
 * left after reserving the arrow's space on both sides, so the text stays centred on the whole
 * box. setState repaints only when the text or the open state changes.
 */
#include "routes16/home/ch_edit/edit_fx_set/EffectListHeaderVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>

namespace {
const QColor kBoxFill = QColor::fromRgba(0xFFB0B7BF);
// The arrow grows with the header's height but is capped by a design size; e.g. a header 30 high
// gives 12 unless the scaled design width 18 is smaller.
double arrowWidth(const QSizeF &size) { return std::min(size.height() * 0.4, DesignSizeVelkor::w(18)); }
double arrowMargin(const QSizeF &size) { return std::min(size.height() * 0.4, DesignSizeVelkor::w(16)); }
} // namespace

EffectListHeaderVelkor::EffectListHeaderVelkor(VelkorKTextStyle style, std::function<void()> onTap, QWidget *parent)
    : PointerWidgetVelkor(parent), mStyle(style), mOnTap(std::move(onTap))
{
}

void EffectListHeaderVelkor::setState(const QString &text, bool open)
{
    if (text == mText && open == mOpen)
        return;
    mText = text;
    mOpen = open;
    update();
}

QPolygonF EffectListHeaderVelkor::arrowPolygon(const QSizeF &size, bool open)
{
    const double w = arrowWidth(size);
    const double h = w * 0.6;
    const double right = size.width() - arrowMargin(size);
    const double cy = size.height() / 2;
    // Open puts the base below the centre line and the apex above it, so the triangle points up;
    // closed is its mirror image.
    if (open)
        return QPolygonF({QPointF(right - w, cy + h / 2), QPointF(right, cy + h / 2), QPointF(right - w / 2, cy - h / 2)});
    return QPolygonF({QPointF(right - w, cy - h / 2), QPointF(right, cy - h / 2), QPointF(right - w / 2, cy + h / 2)});
}

void EffectListHeaderVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased edge of the box inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = DesignSizeVelkor::r(10);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoxFill);
    p.drawRoundedRect(box, radius, radius);

    p.setBrush(Qt::black);
    p.drawPolygon(arrowPolygon(QSizeF(size()), mOpen));

    // The text is centred in what the arrow leaves, and cut with an ellipsis when it is long.
    const double reserve = arrowWidth(QSizeF(size())) + 2 * arrowMargin(QSizeF(size()));
    const QRectF textBox = box.adjusted(reserve / 2, 0, -reserve / 2, 0);
    p.setFont(mStyle.font());
    p.setPen(mStyle.color());
    const QString shown = p.fontMetrics().elidedText(mText, Qt::ElideRight, int(textBox.width()));
    p.drawText(textBox, Qt::AlignCenter, shown);
}

void EffectListHeaderVelkor::pointerUp(const QPointF &position, bool released)
{
    if (released && rect().contains(position.toPoint()) && mOnTap)
        mOnTap();
}
