#include "widgets/SeekBarPainterVelkor.h"

#include <QPainter>

SeekBarPainterVelkor::SeekBarPainterVelkor(QColor trackColor, double barRadius, double barHeight,
                                           double thumbRadius, QImage thumbImage, bool dragging, double value)
    : mTrackColor(trackColor), mBarRadius(barRadius), mBarHeight(barHeight), mThumbRadius(thumbRadius),
      mThumbImage(std::move(thumbImage)), mDragging(dragging), mValue(value)
{
}

double SeekBarPainterVelkor::thumbCentreX(const QSizeF &size) const
{
    const double b = 0.8 * mThumbRadius;
    return b + (size.width() - 2 * b) * mValue;
}

QRectF SeekBarPainterVelkor::trackRect(const QSizeF &size) const
{
    return {0, size.height() / 2 - mBarHeight / 2, size.width(), mBarHeight};
}

QRectF SeekBarPainterVelkor::progressRect(const QSizeF &size) const
{
    return {0, size.height() / 2 - mBarHeight / 2, thumbCentreX(size), mBarHeight};
}

QRectF SeekBarPainterVelkor::thumbRect(const QSizeF &size) const
{
    const double side = (mDragging ? 3.0 : 2.7) * mThumbRadius;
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
    if (progress.width() > 0) {
        p.setBrush(QColor::fromRgba(kProgressColor));
        p.drawRoundedRect(progress, mBarRadius, mBarRadius);
    }
    const QRectF thumb = thumbRect(size);
    if (!mThumbImage.isNull()) {
        p.drawImage(thumb, mThumbImage, QRectF(mThumbImage.rect()));
    } else {
        // Picture not decoded yet: a plain round knob.
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor::fromRgba(kProgressColor), thumb.width() / 10));
        p.drawEllipse(thumb.adjusted(thumb.width() / 8, thumb.width() / 8, -thumb.width() / 8, -thumb.width() / 8));
    }
    p.restore();
}

bool SeekBarPainterVelkor::shouldRepaint(const SeekBarPainterVelkor &old) const
{
    return old.mValue != mValue || old.mDragging != mDragging;
}
