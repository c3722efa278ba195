/*
 * Keeps one paint function and calls it on each paint event with an antialiased painter and the
 * widget's size. Without a function, nothing is drawn.
 */
#include "widgets/CustomPaintWidgetVelkor.h"

#include <QPainter>

CustomPaintWidgetVelkor::CustomPaintWidgetVelkor(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CustomPaintWidgetVelkor::setPaintFn(PaintFn fn)
{
    mPaint = std::move(fn);
    update();
}

void CustomPaintWidgetVelkor::paintEvent(QPaintEvent *)
{
    if (!mPaint)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    mPaint(p, QSizeF(size()));
}
