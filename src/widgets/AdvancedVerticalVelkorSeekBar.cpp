#include "widgets/AdvancedVerticalVelkorSeekBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

AdvancedVerticalVelkorSeekBar::AdvancedVerticalVelkorSeekBar(
    double mValue, QImage mThumbImage, QColor mLineColor, double mLineWidth, ValueCall mFinishCall,
    ValueCall mProgressCall, StartCall mStartCall, QSizeF mThumbSize, Options options, QWidget *parent)
    : QWidget(parent),
      mBox(options.mPaddingTopBottomValue.value_or(0), mLineColor, options.mBgColorValue, mLineWidth, mValue,
           mStartCall, mProgressCall, mFinishCall, mThumbImage, mThumbSize),
      mThumbImage(mThumbImage), mLineColor(mLineColor), mLineWidth(mLineWidth), mFinishCall(mFinishCall),
      mProgressCall(mProgressCall), mStartCall(mStartCall), mThumbSize(mThumbSize), mOptions(options)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
    mOptions.mPaddingTopBottomValue = options.mPaddingTopBottomValue;
    mOptions.mProPaddingTopBottomValue = options.mProPaddingTopBottomValue;
    mBox.update(mThumbImage, mThumbSize, mLineColor, value, mLineWidth, mStartCall, mProgressCall, mFinishCall,
                mOptions.mProPaddingTopBottomValue.value_or(0), mOptions.mPaddingTopBottomValue.value_or(0));
    update();
}

void AdvancedVerticalVelkorSeekBar::setValue(double value)
{
    rebuild(value, mThumbImage, mLineColor, mLineWidth, mFinishCall, mProgressCall, mStartCall, mThumbSize,
            mOptions);
}

void AdvancedVerticalVelkorSeekBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    mBox.paint(p, QSizeF(size()));
}

void AdvancedVerticalVelkorSeekBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || mPressed)
        return;
    mPressed = true;
    mLastPos = event->position();
    QPointer<QWidget> self(this); // a callback may close the host page
    mBox._startDragThumbPosition16(event->position(), QSizeF(size()));
    if (self)
        update();
}

void AdvancedVerticalVelkorSeekBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!mPressed)
        return;
    const QPointF delta = event->position() - mLastPos;
    mLastPos = event->position();
    QPointer<QWidget> self(this); // a callback may close the host page
    mBox._updateDragThumbPosition16(delta, QSizeF(size()));
    if (self)
        update();
}

void AdvancedVerticalVelkorSeekBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !mPressed)
        return;
    mPressed = false;
    QPointer<QWidget> self(this); // a callback may close the host page
    mBox._finishDragThumbPosition();
    if (self)
        update();
}

bool AdvancedVerticalVelkorSeekBar::event(QEvent *event)
{
    // A drag taken away (grab lost, window hidden) ends like a release.
    if (event->type() == QEvent::UngrabMouse && mPressed) {
        mPressed = false;
        QPointer<QWidget> self(this);
        mBox._finishDragThumbPosition();
        if (self)
            update();
    }
    return QWidget::event(event);
}
