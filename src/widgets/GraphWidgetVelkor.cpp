/*
 * Turns each paint event into a paintGraph call on a canvas rectangle, translated so the subclass
 * draws from (0, 0); the paint size and the bleed decide where that canvas lies and the size the
 * widget asks for.
 */
#include "widgets/GraphWidgetVelkor.h"

#include <QPainter>

#include <cmath>

GraphWidgetVelkor::GraphWidgetVelkor(QSizeF paintSize, QWidget *parent) : QWidget(parent), mPaintSize(paintSize)
{
}

void GraphWidgetVelkor::setPaintSize(QSizeF size)
{
    if (size == mPaintSize)
        return;
    mPaintSize = size;
    // sizeHint depends on the paint size and the bleed, so the layout has to ask again.
    updateGeometry();
    update();
}

void GraphWidgetVelkor::setBleed(QMarginsF bleed)
{
    if (bleed == mBleed)
        return;
    mBleed = bleed;
    updateGeometry();
    update();
}

QRectF GraphWidgetVelkor::canvasRect() const
{
    const QRectF area = QRectF(rect()).marginsRemoved(mBleed);
    if (mPaintSize.isEmpty())
        return area;
    // Widget 200x100, bleed 10 on each side, paint size 100x50: the area is (10,10,180,80) and the
    // canvas (50,25,100,50); a smaller widget gives a canvas that spills past the area.
    return QRectF(QPointF(area.center().x() - mPaintSize.width() / 2, area.center().y() - mPaintSize.height() / 2),
                  mPaintSize);
}

QSize GraphWidgetVelkor::sizeHint() const
{
    if (mPaintSize.isEmpty())
        return QWidget::sizeHint();
    const QSizeF full = mPaintSize.grownBy(mBleed);
    // Rounded up, so a width of 120.5 asks for 121.
    return QSize(int(std::ceil(full.width())), int(std::ceil(full.height())));
}

void GraphWidgetVelkor::paintEvent(QPaintEvent *)
{
    const QRectF canvas = canvasRect();
    // A zero or negative canvas paints nothing, so paintGraph never sees an empty size.
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(canvas.topLeft());
    paintGraph(p, canvas.size());
}
