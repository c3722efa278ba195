/*
 * Lays out the dynamics icon from a canvas size. The free height is split into three equal gaps
 * around the two tracks. The input bar overlays the upper track from the left, and the reduction
 * bar overlays the lower track from either side. paint fills the tracks before the bars so the
 * bars cover them, then draws the threshold line over both.
 */
#include "widgets/CompressorIconPainter16.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>

#include <cmath>

namespace {
// A level that is not a number draws as nothing rather than as a broken rectangle.
double usable(double v) { return std::isfinite(v) ? v : 0.0; }
} // namespace

CompressorIconPainter16::CompressorIconPainter16(double barHeight, double inputLevel, double gainReduction,
                                                 double threshold, bool fromLeft)
    : mBarHeight(barHeight), mInputLevel(usable(inputLevel)), mGainReduction(usable(gainReduction)),
      mThreshold(usable(threshold)), mFromLeft(fromLeft)
{
}

// For example, a canvas 30 high with bars 8 high leaves (30 - 16) / 3 ≈ 4.67 for each gap.
double CompressorIconPainter16::gap(const QSizeF &size) const { return (size.height() - 2 * mBarHeight) / 3; }

QRectF CompressorIconPainter16::upperTrack(const QSizeF &size) const
{
    return QRectF(0, gap(size), size.width(), mBarHeight);
}

QRectF CompressorIconPainter16::inputBar(const QSizeF &size) const
{
    return QRectF(0, gap(size), size.width() * mInputLevel, mBarHeight);
}

QRectF CompressorIconPainter16::lowerTrack(const QSizeF &size) const
{
    // Measured up from the bottom, so the lower gap matches the upper one.
    return QRectF(0, size.height() - gap(size) - mBarHeight, size.width(), mBarHeight);
}

QRectF CompressorIconPainter16::reductionBar(const QSizeF &size) const
{
    const QRectF track = lowerTrack(size);
    const double W = size.width();
    if (mFromLeft)
        return QRectF(0, track.top(), W * mGainReduction, mBarHeight);
    // From the right, the bar ends at the right edge; a reduction of 0.25 on a canvas 100 wide
    // spans x 75 to 100.
    return QRectF(QPointF(W * (1 - mGainReduction), track.top()), QPointF(W, track.bottom()));
}

double CompressorIconPainter16::thresholdX(const QSizeF &size) const { return size.width() * mThreshold; }

double CompressorIconPainter16::thresholdWidth() const { return DesignSizeVelkor::w(2); }

void CompressorIconPainter16::paint(QPainter &p, const QSizeF &size) const
{
    p.fillRect(upperTrack(size), QColor::fromRgba(kTrack));
    p.fillRect(inputBar(size), QColor::fromRgba(kInput));
    p.fillRect(lowerTrack(size), QColor::fromRgba(kTrack));
    p.fillRect(reductionBar(size), QColor::fromRgba(kReduction));
    QPen line(Qt::white, thresholdWidth());
    // A flat cap ends the line exactly at the canvas top and bottom instead of running past them.
    line.setCapStyle(Qt::FlatCap);
    p.setPen(line);
    const double x = thresholdX(size);
    p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
}
