/*
 * Works out the square the knob ring fills and the value arc's angles, then strokes the 300° track
 * and the value arc over it.
 */
#include "widgets/ArcProgressPaint.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ArcProgressPaint::ArcProgressPaint(double mValue, double mStrokeWidth, QColor mTrackColor, bool mFromStart,
                                   QColor valueColor)
    : mValue(std::isfinite(mValue) ? std::clamp(mValue, 0.0, 1.0) : 0.0), mStrokeWidth(mStrokeWidth),
      mTrackColor(mTrackColor), mFromStart(mFromStart), mValueColor(valueColor)
{
}

QRectF ArcProgressPaint::ringRect(const QSizeF &size)
{
    const double d = std::min(size.width(), size.height());
    // The largest centred square: a 100×60 size gives d = 60 and the rectangle (20, 0, 60, 60).
    return {size.width() / 2 - d / 2, size.height() / 2 - d / 2, d, d};
}

ArcProgressPaint::Arc ArcProgressPaint::valueArc() const
{
    if (mFromStart)
        return {kTrackStart, kTrackSweep * mValue};
    // Centre-zero mode sweeps from the top, where 0.75 gives +75° and 0.25 gives −75°. The
    // extremes reach ±150°, which are the track's ends at −240° and +60°, and 0.5 gives a zero
    // sweep that draws nothing.
    if (mValue > 0.5)
        return {-90.0, 150.0 * (mValue - 0.5) / 0.5};
    return {-90.0, -150.0 * (0.5 - mValue) / 0.5};
}

void ArcProgressPaint::paint(QPainter &p, const QSizeF &size) const
{
    const QRectF ring = ringRect(size);
    if (ring.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on the ring's bounding circle, as the arcs are laid out there.
    auto draw = [&](QColor colour, Arc arc) {
        if (arc.sweep == 0)
            return;
        QPen pen(colour, mStrokeWidth);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        // Qt counts angles anticlockwise in 1/16 degree.
        p.drawArc(ring, qRound(-arc.start * 16), qRound(-arc.sweep * 16));
    };
    // The track is drawn first so the value arc lies on top of it.
    draw(mTrackColor, {kTrackStart, kTrackSweep});
    draw(mValueColor, valueArc());
    p.restore();
}
