#pragma once

#include "widgets/DynamicsGraphFrameVelkor.h"

#include <vector>

// The noise gate / ducker transfer curve, output against input from -100 to -20 dB. A gate
// attenuates by the range below the threshold, a ducker at and above it.
class NoiseGatePaint : public DynamicsGraphFrameVelkor
{
public:
    static constexpr double kInfiniteRange = -9999; // the lowest range setting

    NoiseGatePaint(int mode, double threshold, double range, double fontSize);

    void paint(QPainter &p, const QSizeF &size);
    // Plot size and curve points, as the start of paint().
    void updatePoint(const QSizeF &size);
    // Line path and fill path of gate mode (0).
    std::pair<QPainterPath, QPainterPath> _wrapModeOne(const QSizeF &size) const;

    int mMode;
    double mThreshold;
    double mRange;
    std::vector<QPointF> mPointList;
};
