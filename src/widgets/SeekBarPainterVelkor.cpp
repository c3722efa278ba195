/*
 * Computes the geometry of a seek bar from the thumb radius r and the value, then paints the
 * track, the progress and the thumb. The track is inset by 0.7 r at each end, and the thumb centre
 * travels 0.8 r inside the track's ends. Together these keep even the dragged 3 r thumb inside a
 * canvas 3 r high.
 */
#include "widgets/SeekBarPainterVelkor.h"

#include <QPainter>

#include <algorithm>

SeekBarPainterVelkor::SeekBarPainterVelkor(QColor trackColor, double barRadius, double barHeight,
                                           double thumbRadius, QImage thumbImage, bool dragging, double value)
    : mTrackColor(trackColor), mBarRadius(barRadius), mBarHeight(barHeight), mThumbRadius(thumbRadius),
      mThumbImage(std::move(thumbImage)), mDragging(dragging), mValue(value)
{
}

namespace {
constexpr double kTravelInset = 0.8; // thumb centre's distance from the track's ends, in r
constexpr double kIdleSide = 2.7;    // thumb side, in r
constexpr double kDraggedSide = 3.0;
} // namespace

double SeekBarPainterVelkor::sideInset(double thumbRadius)
{
    // (1.5 − 0.8) × r. Example: r = 10 gives an inset of 7. A negative radius gives 0.
    return std::max(0.0, (kDraggedSide / 2 - kTravelInset) * thumbRadius);
}

double SeekBarPainterVelkor::canvasHeight(double thumbRadius) { return std::max(0.0, kDraggedSide * thumbRadius); }

double SeekBarPainterVelkor::trackLength(double thumbRadius, double width)
{
    // Example: width 200 and r = 10 give a track length of 186. A canvas too narrow gives 0.
    return std::max(0.0, width - 2 * sideInset(thumbRadius));
}

double SeekBarPainterVelkor::thumbCentreX(const QSizeF &size) const
{
    const double b = kTravelInset * mThumbRadius;
    // With r = 10 and width 200, b = 8 and the centre runs from 15 at value 0 to 185 at value 1.
    // The dragged thumb's half-side of 15 then just reaches x = 0 and x = 200.
    return trackStart(mThumbRadius) + b + (trackLength(mThumbRadius, size.width()) - 2 * b) * mValue;
}

QRectF SeekBarPainterVelkor::trackRect(const QSizeF &size) const
{
    return {trackStart(mThumbRadius), size.height() / 2 - mBarHeight / 2, trackLength(mThumbRadius, size.width()),
            mBarHeight};
}

QRectF SeekBarPainterVelkor::progressRect(const QSizeF &size) const
{
    const double start = trackStart(mThumbRadius);
    // The progress ends at the thumb centre, so at value 0 it is still b wide.
    return {start, size.height() / 2 - mBarHeight / 2, thumbCentreX(size) - start, mBarHeight};
}

QRectF SeekBarPainterVelkor::thumbRect(const QSizeF &size) const
{
    const double side = (mDragging ? kDraggedSide : kIdleSide) * mThumbRadius;
    return {thumbCentreX(size) - side / 2, size.height() / 2 - side / 2, side, side};
}

void SeekBarPainterVelkor::paint(QPainter &p, const QSizeF &size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    p.setBrush(mTrackColor);
    p.drawRoundedRect(trackRect(size), mBarRadius, mBarRadius);
    const QRectF progress = progressRect(size);
    // A zero or negative width, such as a zero radius at value 0, skips the progress.
    if (progress.width() > 0) {
        p.setBrush(QColor::fromRgba(kProgressColor));
        p.drawRoundedRect(progress, mBarRadius, mBarRadius);
    }
    const QRectF thumb = thumbRect(size);
    if (!mThumbImage.isNull()) {
        // The whole image is scaled into the thumb box.
        p.drawImage(thumb, mThumbImage, QRectF(mThumbImage.rect()));
    } else {
        // Picture not decoded yet: a plain round knob.
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor::fromRgba(kProgressColor), thumb.width() / 10));
        // The knob is inset by an eighth of the side, with a progress-coloured outline a tenth of
        // the side wide.
        p.drawEllipse(thumb.adjusted(thumb.width() / 8, thumb.width() / 8, -thumb.width() / 8, -thumb.width() / 8));
    }
    // Restores the painter's hints, pen and brush for the caller.
    p.restore();
}

bool SeekBarPainterVelkor::shouldRepaint(const SeekBarPainterVelkor &old) const
{
    // Only the value and the drag state count, so changes to colour, size or image alone do not
    // repaint.
    return old.mValue != mValue || old.mDragging != mDragging;
}
