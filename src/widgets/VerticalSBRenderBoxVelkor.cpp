/*
 * Draws a horizontal slider from three cached pictures: a thumb placed by the value in 0..1, and
 * left and right pieces stretched to fill from a 2-pixel inset up to the thumb. A press arms a
 * drag (START), each move sets the value from the pointer's x and reports progress (PROGRESS), and
 * the release reports finish (FINISH). A disabled box, or one with no travel, ignores input. While
 * a drag is held, values pushed through updateData are ignored.
 */
#include "widgets/VerticalSBRenderBoxVelkor.h"

#include "velkorManger/ImageMangerVelkor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Keeps NaN and infinities out of mValue, where they would reach thumbRect's position.
double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }
}

QString seekDragStateText(SeekDragStateVlk state)
{
    // Any value other than START or PROGRESS falls through to the FINISH text.
    switch (state) {
    case SeekDragStateVlk::START: return QStringLiteral("SeekDragStateVlk.START");
    case SeekDragStateVlk::PROGRESS: return QStringLiteral("SeekDragStateVlk.PROGRESS");
    case SeekDragStateVlk::FINISH: break;
    }
    return QStringLiteral("SeekDragStateVlk.FINISH");
}

VerticalSBRenderBoxVelkor::VerticalSBRenderBoxVelkor(double value, double barHeight, bool enabled,
                                                     ValueCall progressCall, ValueCall finishCall)
    : mProgressCall(std::move(progressCall)), mFinishCall(std::move(finishCall)), mEnabled(enabled),
      mValue(finiteOrZero(value)), mBarHeight(barHeight)
{
    // If the cache has not decoded the pictures yet they are null, and paint draws nothing until
    // _getThumbImage runs again.
    _getThumbImage();
}

void VerticalSBRenderBoxVelkor::updateData(double value, double barHeight, ValueCall progressCall,
                                           ValueCall finishCall)
{
    // The pointer wins: a value pushed while the thumb is held does not move it (see the fader).
    if (mDragState == SeekDragStateVlk::FINISH)
        mValue = finiteOrZero(value);
    // Height and callbacks are taken even during a drag; only the value waits.
    mBarHeight = barHeight;
    mProgressCall = std::move(progressCall);
    mFinishCall = std::move(finishCall);
}

void VerticalSBRenderBoxVelkor::setImages(QImage left, QImage middle, QImage right)
{
    mLeftImage = std::move(left);
    mThumbImage = std::move(middle);
    mRightImage = std::move(right);
}

void VerticalSBRenderBoxVelkor::_getThumbImage()
{
    const ImageMangerVelkor &cache = ImageMangerVelkor::imageMangerVelkor();
    setImages(cache.mSoundLeftImage(), cache.mSoundMiddleImage(), cache.mSoundRightImage());
}

double VerticalSBRenderBoxVelkor::thumbWidth() const { return mThumbImage.isNull() ? 0.0 : mThumbImage.width(); }

// This is the distance the thumb's left edge can move: the width less 2 pixels at each end and the
// thumb. A width of 100 and a thumb of 20 give 76, and a value of 0.5 puts the thumb's left edge
// at 40.
double VerticalSBRenderBoxVelkor::travel(const QSizeF &size) const { return size.width() - 4 - thumbWidth(); }

QRectF VerticalSBRenderBoxVelkor::thumbRect(const QSizeF &size) const
{
    // The bar is centred vertically, whatever the widget's height.
    const double top = (size.height() - mBarHeight) / 2;
    return {2 + travel(size) * mValue, top, thumbWidth(), mBarHeight};
}

QRectF VerticalSBRenderBoxVelkor::leftRect(const QSizeF &size) const
{
    const QRectF t = thumbRect(size);
    // At value 0 this piece has width 0, and paint skips it.
    return {2, t.top(), t.left() - 2, mBarHeight};
}

QRectF VerticalSBRenderBoxVelkor::rightRect(const QSizeF &size) const
{
    const QRectF t = thumbRect(size);
    // At value 1 this piece has width 0 for the same reason.
    return {t.right(), t.top(), size.width() - 2 - t.right(), mBarHeight};
}

void VerticalSBRenderBoxVelkor::paint(QPainter &p, const QSizeF &size) const
{
    if (mThumbImage.isNull())
        return; // without the thumb neither part has an end to run to
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(thumbRect(size), mThumbImage, QRectF(mThumbImage.rect()));
    const QRectF left = leftRect(size);
    if (!mLeftImage.isNull() && left.width() > 0)
        p.drawImage(left, mLeftImage, QRectF(mLeftImage.rect()));
    const QRectF right = rightRect(size);
    if (!mRightImage.isNull() && right.width() > 0)
        p.drawImage(right, mRightImage, QRectF(mRightImage.rect()));
    p.restore();
}

void VerticalSBRenderBoxVelkor::_startVlkDragThumb(const QSizeF &size)
{
    // Without this START, moves and the release are ignored.
    if (!mEnabled || travel(size) <= 0)
        return; // a slider with no travel takes no input
    mDragState = SeekDragStateVlk::START;
}

void VerticalSBRenderBoxVelkor::_updateVlkDragThumbPosition(const QPointF &localPosition, const QSizeF &size)
{
    const double a = travel(size);
    if (!mEnabled || mDragState == SeekDragStateVlk::FINISH || a <= 0 || !std::isfinite(localPosition.x()))
        return;
    // With a travel of 76, x = 38 gives 0.5; x below 0 gives 0 and x beyond 76 gives 1.
    mValue = std::clamp(localPosition.x(), 0.0, a) / a;
    mDragState = SeekDragStateVlk::PROGRESS;
    if (auto call = mProgressCall) // a copy: the host may rebuild from inside the call
        call(mValue);
}

void VerticalSBRenderBoxVelkor::_finishVlkThumbPosition()
{
    // Finish is reported once per drag; a release without a press reports nothing.
    if (!mEnabled || mDragState == SeekDragStateVlk::FINISH)
        return;
    // The state is set before the call, so an updateData made from inside the finish call takes
    // its value.
    mDragState = SeekDragStateVlk::FINISH;
    if (auto call = mFinishCall)
        call(mValue);
}
