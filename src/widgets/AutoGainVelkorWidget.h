#pragma once

#include "widgets/GraphWidgetVelkor.h"

// The automatic gain editor's transfer-curve graph, centred at a fixed size. Threshold and
// target in dB, ratio as stored (ratio x 10).
class AutoGainVelkorWidget : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    AutoGainVelkorWidget(double width, double height, double fontSize, double threshold, double target,
                         double ratio, bool on, QWidget *parent = nullptr);

    void setValues(double threshold, double target, double ratio, bool on);

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;

private:
    double mFontSize;
    double mThreshold;
    double mTarget;
    double mRatio;
    bool mOn;
};
