#include "widgets/SeekBarVlk.h"

#include "widgets/SeekBarPainterVelkor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
double clampUnit(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
}

SeekBarVlk::SeekBarVlk(QImage thumbImage, double barRadius, double barHeight, double thumbRadius, double value,
                       ValueCall onStopTrackingCall, Options options, QWidget *parent)
    : PointerWidgetVelkor(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rebuild(std::move(thumbImage), barRadius, barHeight, thumbRadius, value, std::move(onStopTrackingCall),
            std::move(options));
}

void SeekBarVlk::rebuild(QImage thumbImage, double barRadius, double barHeight, double thumbRadius, double value,
                         ValueCall onStopTrackingCall, Options options)
{
    mThumbImage = std::move(thumbImage);
    mBarRadius = barRadius;
    mBarHeight = barHeight;
    mThumbRadius = thumbRadius;
    mStopCall = std::move(onStopTrackingCall);
    mOptions = std::move(options);
    if (!mDragging)
        mValue = clampUnit(value);
    // As high as the dragged thumb, so no host can cut the thumb off; hosts set the width only.
    setFixedHeight(heightFor(mThumbRadius));
    update();
}

int SeekBarVlk::heightFor(double thumbRadius)
{
    return int(std::ceil(SeekBarPainterVelkor::canvasHeight(thumbRadius)));
}

void SeekBarVlk::setValue(double value)
{
    // The pointer wins: while the bar is dragged, pushed values (echoes of earlier positions)
    // do not move it, so the release reports the position under the pointer.
    if (mDragging)
        return;
    mValue = clampUnit(value);
    update();
}

void SeekBarVlk::setEnable(bool enable) { mOptions.mIsEnable = enable; }

void SeekBarVlk::_checkVlkTouchPoint()
{
    const double w = width() > 0 ? width() : 1;
    if (mTouchPoint.x() <= 0)
        mTouchPoint.setX(0);
    if (mTouchPoint.x() >= w)
        mTouchPoint.setX(w);
}

void SeekBarVlk::_changeNewValue(double value)
{
    mValue = value;
    update();
}

void SeekBarVlk::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const SeekBarPainterVelkor painter(mOptions.mBarColor.value_or(QColor::fromRgba(0xFF838998)), mBarRadius,
                                       mBarHeight, mThumbRadius, mThumbImage, mDragging, mValue);
    painter.paint(p, QSizeF(size()));
}

void SeekBarVlk::pointerDown(const QPointF &position)
{
    if (!mOptions.mIsEnable)
        return;
    mTouchPoint = position;
    mDragging = true;
    _checkVlkTouchPoint();
    if (auto call = mOptions.onStartTrackingCall) // a copy: the host may rebuild inside
        call();
}

void SeekBarVlk::pointerMove(const QPointF &position, const QPointF &)
{
    const double length = SeekBarPainterVelkor::trackLength(mThumbRadius, width());
    if (!mOptions.mIsEnable || length <= 0)
        return; // a bar without a track has no positions to map to
    mTouchPoint = position;
    _checkVlkTouchPoint();
    // The value maps the track, which lies inside the room the thumb needs at either end.
    const double along = mTouchPoint.x() - SeekBarPainterVelkor::trackStart(mThumbRadius);
    _changeNewValue(std::clamp(along / length, 0.0, 1.0));
    if (auto call = mOptions.onProgressChangedCall; call && mDragging)
        call(mValue);
}

void SeekBarVlk::pointerUp(const QPointF &, bool)
{
    // A lost grab ends like a release, so the host always learns the final value.
    if (!mOptions.mIsEnable)
        return;
    mDragging = false;
    if (auto call = mStopCall)
        call(mValue);
}
