/*
 * Draws the decoration as one rounded rectangle inside a saved painter state, with the pen for the
 * border and the brush for the fill.
 */
#include "widgets/BoxDecorationVelkor.h"

#include <QPainter>

void BoxDecorationVelkor::paint(QPainter &p, const QRectF &rect) const
{
    if (rect.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const bool border = borderWidth > 0 && borderColor.alpha() > 0;
    // A stroke is centred on its path, so insetting by half the width keeps it inside rect; for
    // example, width 4 insets by 2.
    const double inset = border ? borderWidth / 2 : 0;
    const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
    const double radiusIn = qMax(0.0, radius - inset);
    if (border) {
        QPen pen(borderColor, borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(color.alpha() > 0 ? QBrush(color) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(r, radiusIn, radiusIn);
    p.restore();
}
