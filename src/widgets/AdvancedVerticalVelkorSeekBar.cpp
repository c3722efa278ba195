/*
 * A vertical fader widget that hands painting and dragging to its render box mBox. It keeps a copy
 * of every construction parameter, so setValue can rebuild the box with only the value changed.
 * Rebuilding updates mBox and then schedules a repaint. The pointer handlers pass the current
 * widget size along, so the box can turn pointer motion into a value.
 */
#include "widgets/AdvancedVerticalVelkorSeekBar.h"

#include <QPainter>

AdvancedVerticalVelkorSeekBar::AdvancedVerticalVelkorSeekBar(
    double mValue, QImage mThumbImage, QColor mLineColor, double mLineWidth, ValueCall mFinishCall,
    ValueCall mProgressCall, StartCall mStartCall, QSizeF mThumbSize, Options options, QWidget *parent)
    : PointerWidgetVelkor(parent),
      mBox(options.mPaddingTopBottomValue.value_or(0), mLineColor, options.mBgColorValue, mLineWidth, mValue,
           mStartCall, mProgressCall, mFinishCall, mThumbImage, mThumbSize),
      mThumbImage(mThumbImage), mLineColor(mLineColor), mLineWidth(mLineWidth), mFinishCall(mFinishCall),
      mProgressCall(mProgressCall), mStartCall(mStartCall), mThumbSize(mThumbSize), mOptions(options)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The constructor already passed the top and bottom padding to mBox, and this update also
    // gives the box the other padding option and the thumb settings, as rebuild does later.
    mBox.update(mThumbImage, mThumbSize, mLineColor, mValue, mLineWidth, mStartCall, mProgressCall,
                mFinishCall, options.mProPaddingTopBottomValue.value_or(0),
                options.mPaddingTopBottomValue.value_or(0));
}

void AdvancedVerticalVelkorSeekBar::rebuild(double value, QImage thumbImage, QColor lineColor, double lineWidth,
                                            ValueCall finishCall, ValueCall progressCall, StartCall startCall,
                                            QSizeF thumbSize, Options options)
{
    mThumbImage = std::move(thumbImage);
    mLineColor = lineColor;
    mLineWidth = lineWidth;
    mFinishCall = std::move(finishCall);
    mProgressCall = std::move(progressCall);
    mStartCall = std::move(startCall);
    mThumbSize = thumbSize;
    // Only the two paddings are copied over. mBgColorValue keeps its construction value, because
    // mBox received the background colour only in its constructor.
    mOptions.mPaddingTopBottomValue = options.mPaddingTopBottomValue;
    mOptions.mProPaddingTopBottomValue = options.mProPaddingTopBottomValue;
    mBox.update(mThumbImage, mThumbSize, mLineColor, value, mLineWidth, mStartCall, mProgressCall, mFinishCall,
                mOptions.mProPaddingTopBottomValue.value_or(0), mOptions.mPaddingTopBottomValue.value_or(0));
    update();
}

void AdvancedVerticalVelkorSeekBar::setValue(double value)
{
    // The stored members go in as by-value copies that rebuild then moves back into the members,
    // so nothing is lost.
    rebuild(value, mThumbImage, mLineColor, mLineWidth, mFinishCall, mProgressCall, mStartCall, mThumbSize,
            mOptions);
}

void AdvancedVerticalVelkorSeekBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    mBox.paint(p, QSizeF(size()));
}

void AdvancedVerticalVelkorSeekBar::pointerDown(const QPointF &position)
{
    mBox._startDragThumbPosition16(position, QSizeF(size()));
}

void AdvancedVerticalVelkorSeekBar::pointerMove(const QPointF &, const QPointF &delta)
{
    // Only the delta is passed on, and the box works out the new thumb position from it.
    mBox._updateDragThumbPosition16(delta, QSizeF(size()));
}

void AdvancedVerticalVelkorSeekBar::pointerUp(const QPointF &, bool)
{
    // The released flag is ignored, so a lost grab ends the drag and reports finish just as a
    // release does.
    mBox._finishDragThumbPosition();
}
