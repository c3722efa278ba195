#pragma once

#include "widgets/oscilloscopeVelkor/EqCurvePainterVelkor.h"
#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>

#include <vector>

class EqBaseModel;
class QPainter;

// Draws the parametric equaliser graph of one channel: the plot with its dB (+-20) and
// frequency grid, the summed response of all bands as a line over a translucent area, and one
// labelled round handle per band. Every paint recomputes the band responses and the handle
// centres and hands the sizes and the handles back to the view, which hit-tests and maps drags
// with them. layout() is the geometry part of paint(), so tests read it without pixels.
class OscilloscopePainterVlk : public EqCurvePainterVelkor
{
public:
    static constexpr int kPoints = 121;
    static constexpr double kHandleRadius = 15;
    static constexpr double kRingWidth = 1.5;
    // How far a caption's letters may reach from the handle's centre: the ring's inside less a
    // pixel of air.
    static constexpr double kLabelReach = kHandleRadius - kRingWidth / 2 - 1;
    // The plot starts a handle's reach (its ring and a small gap) right of the dB labels'
    // column, so a handle at 20 Hz leaves the labels whole.
    static constexpr double kPlotLeft = EqGraphFrameVelkor::kSide + kHandleRadius + 4;
    static constexpr QRgb kDiscNormal = 0xFF175CE5;
    static constexpr QRgb kDiscSelected = 0xFFFFFFFF;

    // The bands are not owned; null entries add nothing and get no label.
    OscilloscopePainterVlk(std::vector<EqBaseModel *> eqList, int selectIndex, bool eqEnable, double textSize,
                           SizeCall sizeCall = {}, PointCall pointCall = {});

    void paint(QPainter &p, const QSizeF &size);
    // Sizes, curve points and handle centres, with both callbacks, as the start of paint().
    void layout(const QSizeF &size);

    double calcPointXVlk(double f) const;
    double calcPointYVlk(double db, const QSizeF &size) const { return dbToY(db, size); }
    // One band's curves by its type; the parametric and thumbnail graphs use this table.
    static void calculationByType(EqBaseModel &band);
    static double _calculateTextHeight(const QString &text, double fontSize, double width);

    // After layout(): the response held to the plot, and the area under it.
    QPainterPath frequencyCurvePath() const { return curveLinePath(); }
    QPainterPath shadowPath() const { return areaFillPath(); }
    // Handle label by type: the band name (or its number) for 0..3, "HPF", "LPF", else empty.
    static QString handleLabel(const EqBaseModel *band, int index);
    // The text size a caption is drawn at: the graph's, or the largest smaller pixel size at
    // which its letters stay within kLabelReach ("HPF" and "LPF" are wider than the disc).
    static double labelTextSize(const QString &label, double textSize);
    // After layout(): the box the letters of a handle's caption cover as drawn (empty for a
    // handle without a caption).
    QRectF labelRect(int index) const;
    // List indexes in drawing order: every band but the selected one, then the selected one;
    // a band of no known type has no handle.
    std::vector<int> handleDrawOrder() const;

    int mSelectIndex = 0;

private:
    void _drawPointVlk(QPainter &p) const;
    void _drawSinglePointVlk(QPainter &p, int index, bool selected) const;
    // Top-left corner of a caption's line box at a text size, centred on the handle.
    static QPointF _labelOrigin(QPointF centre, double textSize);
    static QRectF _labelInk(const QString &label, double textSize, QPointF centre);
};
