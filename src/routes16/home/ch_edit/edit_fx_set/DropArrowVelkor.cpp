/*
 * Paints a filled downward triangle that lets mouse events pass through to the button beneath it.
 */
#include "routes16/home/ch_edit/edit_fx_set/DropArrowVelkor.h"

#include <QPainter>

DropArrowVelkor::DropArrowVelkor(QColor color, QWidget *parent) : QWidget(parent), mColor(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DropArrowVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(mColor);
    // For a 20 × 20 widget, the triangle is 14 wide and 7 tall, centred.
    const double w = std::min(width(), height()) * 0.7;
    const QPointF c = QRectF(rect()).center();
    p.drawPolygon(QPolygonF({QPointF(c.x() - w / 2, c.y() - w / 4), QPointF(c.x() + w / 2, c.y() - w / 4),
                             QPointF(c.x(), c.y() + w / 4)}));
}
