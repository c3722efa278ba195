#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

class QPainter;

// Geometry and drawing of the channel title row, apart from the pan slider, which is a child
// widget placed at `slider`. Sizes are design units scaled by DesignSizeVelkor.
class ChTitleSound16Painter
{
public:
    struct Geometry
    {
        QRectF outer;
        QRectF balanceRow;
        QRectF leftReadout;
        QRectF slider;
        QRectF rightReadout;
        QRectF titleRow;
        QRectF titleRect; // the tappable title area
        QRectF iconBox;
        QRectF iconRect;
        QRectF nameBox;
    };

    struct State
    {
        QColor labelColor;
        QString chName;
        bool isEdit = false;
        QString iconPath;
        double soundValue = 0.5;
        bool soundVisible = true;
        QString title;
    };

    // The column sits on the bottom edge: name box, title row, balance row, then a 5-unit gap.
    static Geometry layout(const QSizeF &size);
    // The height the row needs; any more goes above the balance row.
    static double preferredHeight();

    // Balance readouts, left = 100 - right so the two always add up to 100. A value outside
    // 0..1 is clamped; one that is not a number shows the centre.
    static double safeValue(double v);
    static int rightReadout(double v);
    static int leftReadout(double v) { return 100 - rightReadout(v); }

    // The name as shown: whole when it fits, else the longest run of whole characters (grapheme
    // clusters, never a split emoji or accent) that fits with an ellipsis after it.
    static QString elideName(const QString &name, const QFontMetricsF &metrics, double width);

    static QColor iconTint(bool isEdit) { return QColor::fromRgba(isEdit ? 0xFF000000 : 0xFF838998); }

    static void paint(QPainter &painter, const QSizeF &size, const State &state, qreal devicePixelRatio);

private:
    static double _titleRowHeight();
};
