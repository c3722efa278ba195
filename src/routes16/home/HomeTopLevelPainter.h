#pragma once

#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <functional>

class QPainter;

// The level overview of the top bar: 22 input meters and 12 output meters side by side, each
// group between white separator lines, read from the meter model by channel id. Geometry is in
// the painter's own pixels; the widget passes its size.
class HomeTopLevelPainter
{
public:
    static constexpr int kInputCount = 22;
    static constexpr int kOutputCount = 12;
    static constexpr int kMeterCount = kInputCount + kOutputCount;
    // Square ends: at 6 px wide a rounded corner does not show.
    static constexpr double kMeterRadius = 0;
    // Channel ids in drawing order: CH1..16, STIN1..3 L/R, then FX1 2, AUX1..6, MAIN L R, MTRX1 2.
    static const std::array<int, kMeterCount> kChannelOrder;

    struct Geometry
    {
        QList<QRectF> meters;     // kMeterCount bars, in kChannelOrder
        QList<double> separators; // x of the three separator lines
        QRectF marker;            // where the page marker goes, below the meters
    };
    // sx, sy: design-to-pixel factors of width and height.
    static Geometry layout(const QSizeF &size, double sx, double sy);

    // level(ch) gives the meter fraction 0..1 of a channel id.
    static void paint(QPainter &p, const QSizeF &size, double sx, double sy, const std::function<double(int)> &level,
                      bool showMarker);
    // What paint() draws apart from the bars: separator lines and the page marker.
    static void paintStatic(QPainter &p, const Geometry &g, const QSizeF &size, double sx, double sy, bool showMarker);
    // One bar in its rectangle, at level 0..1.
    // `within` (in the painter's coordinates) limits it to rows a repaint asked for; empty for all.
    static void paintMeter(QPainter &p, const QRectF &r, double level, double sy, const QRectF &within = {});
    // The bar paintMeter() draws in `r`.
    static SplitLevelSeekBarVelkor meterBar(const QRectF &r, double level, double sy);

private:
    static void _paintMarker(QPainter &p, const QRectF &r);
};
