#pragma once

#include "widgets/GraphWidgetVelkor.h"

// The gate editor's transfer-curve graph, a centred square. Threshold and range in dB
// (-100 .. -20 and -73 .. 0, -73 standing for an infinite range), mode 0 gate, 1 ducker.
class NoiseGateWidgetVlk : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    NoiseGateWidgetVlk(double side, double fontSize, double threshold, double range, int mode,
                       QWidget *parent = nullptr);

    void setValues(double threshold, double range, int mode);

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;

private:
    double mFontSize;
    double mThreshold;
    double mRange;
    int mMode;
};
