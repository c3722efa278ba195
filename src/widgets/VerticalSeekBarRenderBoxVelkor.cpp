#include "widgets/VerticalSeekBarRenderBoxVelkor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// A value that is not a number cannot place the thumb; such a value is drawn at the bottom.
double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }
}

VerticalSeekBarRenderBoxVelkor::VerticalSeekBarRenderBoxVelkor(
    double margin, QColor lineColor, std::optional<QColor> bgColor, double lineWidth, double value,
    StartCall startCall, ValueCall progressCall, ValueCall finishCall, QImage thumbImage, QSizeF thumbSize)
    : mMargin(finiteOrZero(margin)), mLineColor(lineColor), mBgColor(bgColor), mLineWidth(lineWidth),
      mStartCall(std::move(startCall)), mProgressCall(std::move(progressCall)),
      mFinishCall(std::move(finishCall)), mValue(finiteOrZero(value)), mThumbImage(std::move(thumbImage)),
      mThumbSize(thumbSize)
{
}

void VerticalSeekBarRenderBoxVelkor::update(QImage thumbImage, QSizeF thumbSize, QColor lineColor,
                                            double value, double lineWidth, StartCall startCall,
                                            ValueCall progressCall, ValueCall finishCall,
                                            double proPadding, double margin)
{
    mThumbImage = std::move(thumbImage);
    mThumbSize = thumbSize;
    mLineColor = lineColor;
    // The pointer wins: while the thumb is dragged, a value pushed by the host (an echo of an
    // earlier position, a change from the mixer) does not move it, so the release reports the
    // position under the pointer. After the release the host's values show again.
    if (!mDragging)
        mValue = finiteOrZero(value);
    mLineWidth = lineWidth;
    mStartCall = std::move(startCall);
    mProgressCall = std::move(progressCall);
    mFinishCall = std::move(finishCall);
    mProPadding = proPadding;
    mMargin = finiteOrZero(margin);
}

double VerticalSeekBarRenderBoxVelkor::travel(const QSizeF &size) const
{
    return size.height() - mThumbSize.height() - 2 * mMargin;
}

QLineF VerticalSeekBarRenderBoxVelkor::trackLine(const QSizeF &size) const
{
    const double x = size.width() / 2;
    return {x, mMargin + mThumbSize.height() / 2, x, size.height() - mMargin - mThumbSize.height() / 2};
}

QRectF VerticalSeekBarRenderBoxVelkor::thumbRectFor(const QSizeF &size) const
{
    const double top = mMargin + travel(size) * (1 - mValue);
    return {size.width() / 2 - mThumbSize.width() / 2, top, mThumbSize.width(), mThumbSize.height()};
}

void VerticalSeekBarRenderBoxVelkor::paint(QPainter &p, const QSizeF &size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (mBgColor)
        p.fillRect(QRectF(QPointF(0, 0), size), *mBgColor);

    QPen pen(mLineColor, mLineWidth);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(trackLine(size));

    mThumbRect = thumbRectFor(size);
    if (!mThumbImage.isNull()) {
        p.drawImage(mThumbRect, mThumbImage, QRectF(mThumbImage.rect()));
    } else {
        // The knob picture is still being decoded: a plain knob keeps the fader readable.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xFF2E6BE6));
        p.drawRoundedRect(mThumbRect, 4, 4);
        p.fillRect(QRectF(mThumbRect.left(), mThumbRect.center().y() - 1, mThumbRect.width(), 2), Qt::white);
    }
    p.restore();
}

void VerticalSeekBarRenderBoxVelkor::_startDragThumbPosition16(const QPointF &localPosition, const QSizeF &size)
{
    if (travel(size) <= 0)
        return; // no travel: the fader cannot be moved
    mDragging = true;
    mDragPosition = QPointF(localPosition.x(), mMargin + travel(size) * (1 - mValue));
    if (auto call = mStartCall) // a copy: the host may rebuild the box from inside the call
        call();
}

void VerticalSeekBarRenderBoxVelkor::_updateDragThumbPosition16(const QPointF &delta, const QSizeF &size)
{
    if (!mDragging)
        return;
    const double dy = delta.y();
    const double r = travel(size);
    if (dy == 0 || r <= 0 || !std::isfinite(dy))
        return;
    // The drag position itself is not clamped, so after overshooting an end the value moves
    // again only once the pointer has come back to that end.
    mDragPosition.ry() += dy;
    mValue = 1 - std::clamp(mDragPosition.y() - mMargin, 0.0, r) / r;
    if (auto call = mProgressCall)
        call(mValue);
}

void VerticalSeekBarRenderBoxVelkor::_finishDragThumbPosition()
{
    if (!mDragging)
        return;
    mDragging = false;
    if (auto call = mFinishCall)
        call(mValue);
}
