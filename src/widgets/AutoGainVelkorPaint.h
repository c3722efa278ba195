#pragma once

#include "widgets/DynamicsGraphFrameVelkor.h"

#include <vector>

// The automatic gain control's transfer curve, output against input from -60 to 0 dB: between
// the threshold and the target the level is raised toward the target, by at most 10.88 dB.
class AutoGainVelkorPaint : public DynamicsGraphFrameVelkor
{
public:
    static constexpr int kPoints = 61;
    static constexpr double kMaxBoost = 10.88;

    // ratio as the mixer stores it: the ratio times 10.
    AutoGainVelkorPaint(double ratio, double threshold, double target, double fontSize, bool on);

    void paint(QPainter &p, const QSizeF &size);
    // Plot size and curve points, as the start of paint().
    void updatePoint(const QSizeF &size);
    double outputAt(double input) const;
    static QString _filterText(const QString &text);

    double mRatio;
    double mThreshold;
    double mTarget;
    bool mOn;
    std::vector<QPointF> mPointList;
};
