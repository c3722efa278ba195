#pragma once

#include "widgets/GraphWidgetVelkor.h"

// The dynamics icon on the channel editor's tab bar (compressor and automatic gain tabs); it
// fills the box its host gives it. Levels and threshold are fractions 0..1.
class CompressorIcon16Widget : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    CompressorIcon16Widget(double inputLevel, double gainReduction, double threshold, bool fromLeft,
                           QWidget *parent = nullptr);

    void setValues(double inputLevel, double gainReduction, double threshold, bool fromLeft);

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;

private:
    double mInputLevel;
    double mGainReduction;
    double mThreshold;
    bool mFromLeft;
};
