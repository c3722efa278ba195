#pragma once

#include "widgets/InkCustomWidget.h"

// The trigger of a drop-down list (equaliser type, gate mode, key-in source): a rounded box of
// 180 × 50 design units with the child centred and a drop-down arrow at the right. Disabled it
// is drawn at half opacity and ignores taps. The host opens its list below
// mapToGlobal(rect().bottomLeft()).
class ExtendItemPage16 : public InkCustomWidget
{
    Q_OBJECT
public:
    ExtendItemPage16(QWidget *child, QColor bgColor, double radius, std::function<void()> onTap, bool isEnable,
                     QWidget *parent = nullptr);

    void setEnable(bool isEnable) { setTapEnabled(isEnable); }
    bool isEnable() const { return tapEnabled(); }
    // The arrow's triangle in a box of the given size.
    QPolygonF arrowPolygon(const QSizeF &size) const;

protected:
    void paintContent(QPainter &p, const QRectF &rect) override;
};
