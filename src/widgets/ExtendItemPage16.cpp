/*
 * Builds a tappable box of fixed scaled size around a child and paints a down-pointing triangle in
 * its right column. The layout margins keep the child out of that column, and the triangle is
 * computed from the rectangle handed to paintContent.
 */
#include "widgets/ExtendItemPage16.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QLayout>
#include <QPainter>

namespace {
InkCustomWidgetParams params(QColor bgColor, double radius, std::function<void()> onTap)
{
    InkCustomWidgetParams p;
    p.width = DesignSizeVelkor::w(180);
    p.height = DesignSizeVelkor::h(50);
    p.onTap = std::move(onTap);
    p.decoration.color = bgColor;
    p.decoration.radius = radius;
    return p;
}
// Width of the right column that holds the arrow; both the right layout margin and the arrow's
// centre use it.
double arrowColumn() { return DesignSizeVelkor::w(36); }
} // namespace

ExtendItemPage16::ExtendItemPage16(QWidget *child, QColor bgColor, double radius, std::function<void()> onTap,
                                   bool isEnable, QWidget *parent)
    : InkCustomWidget(child, params(bgColor, radius, std::move(onTap)), parent)
{
    // The child is centred in what the left gap and the arrow leave.
    layout()->setContentsMargins(qRound(DesignSizeVelkor::w(12)), 0, qRound(arrowColumn()), 0);
    setTapEnabled(isEnable);
}

QPolygonF ExtendItemPage16::arrowPolygon(const QSizeF &size) const
{
    // The triangle is centred in the arrow column, 16 by 10 scaled units, with its point at the
    // bottom.
    const double cx = size.width() - arrowColumn() / 2;
    const double cy = size.height() / 2;
    const double hw = DesignSizeVelkor::w(8);
    const double hh = DesignSizeVelkor::h(5);
    return QPolygonF({QPointF(cx - hw, cy - hh), QPointF(cx + hw, cy - hh), QPointF(cx, cy + hh)});
}

void ExtendItemPage16::paintContent(QPainter &p, const QRectF &rect)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(arrowPolygon(rect.size()));
}
