#pragma once

#include <QRectF>
#include <QRgb>
#include <QSizeF>

class QPainter;

// The dynamics icon of the channel editor's tab bar: the input level as a green bar over a grey
// track, the gain reduction on a second track, and a white threshold line across both.
class CompressorIconPainter16
{
public:
    static constexpr QRgb kTrack = 0xFF838998;
    static constexpr QRgb kInput = 0xFF00C742;
    static constexpr QRgb kReduction = 0xFFE67A2E;

    CompressorIconPainter16(double barHeight, double inputLevel, double gainReduction, double threshold,
                            bool fromLeft);

    void paint(QPainter &p, const QSizeF &size) const;

    // Geometry for a canvas (values are not clamped: a level above 1 reaches past the edge).
    double gap(const QSizeF &size) const;
    QRectF upperTrack(const QSizeF &size) const;
    QRectF inputBar(const QSizeF &size) const;
    QRectF lowerTrack(const QSizeF &size) const;
    QRectF reductionBar(const QSizeF &size) const;
    double thresholdX(const QSizeF &size) const;
    double thresholdWidth() const;

    double mBarHeight;
    double mInputLevel;
    double mGainReduction;
    double mThreshold;
    bool mFromLeft;
};
