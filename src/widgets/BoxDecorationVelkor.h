#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A box background: fill, optional border and rounded corners (a rack's ON/OFF button, a value
// box, a drop-down trigger).
struct BoxDecorationVelkor
{
    QColor color = Qt::transparent;
    double radius = 0;
    QColor borderColor = Qt::transparent;
    double borderWidth = 0;

    // Draws the box inside rect; the border lies fully inside it.
    void paint(QPainter &p, const QRectF &rect) const;
    bool operator==(const BoxDecorationVelkor &) const = default;
};
