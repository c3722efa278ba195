#include "widgets/SoundImage16Widget.h"

#include "velkorManger/ImageMangerVelkor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

SoundImage16Widget::SoundImage16Widget(double value, double barHeight, bool isEnable, ValueCall progressCall,
                                       ValueCall finishCall, QWidget *parent)
    : QWidget(parent), mBox(value, barHeight, isEnable, progressCall, finishCall), mBarHeight(barHeight),
      mProgressCall(progressCall), mFinishCall(finishCall)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Pictures decoded after this slider was made are taken up when they arrive.
    connect(&ImageMangerVelkor::imageMangerVelkor(), &ImageMangerVelkor::imageLoaded, this, [this] {
        mBox._getThumbImage();
        update();
    });
}

void SoundImage16Widget::updateData(double value, double barHeight, ValueCall progressCall, ValueCall finishCall)
{
    mBarHeight = barHeight;
    mProgressCall = progressCall;
    mFinishCall = finishCall;
    mBox.updateData(value, barHeight, std::move(progressCall), std::move(finishCall));
    update();
}

void SoundImage16Widget::setValue(double value) { updateData(value, mBarHeight, mProgressCall, mFinishCall); }

void SoundImage16Widget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    mBox.paint(p, QSizeF(size()));
}

void SoundImage16Widget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || mPressed)
        return;
    mPressed = true;
    mBox._startVlkDragThumb(QSizeF(size()));
    update();
}

void SoundImage16Widget::mouseMoveEvent(QMouseEvent *event)
{
    if (!mPressed)
        return;
    QPointer<QWidget> self(this);
    mBox._updateVlkDragThumbPosition(event->position(), QSizeF(size()));
    if (self)
        update();
}

void SoundImage16Widget::_finish()
{
    mPressed = false;
    QPointer<QWidget> self(this);
    mBox._finishVlkThumbPosition();
    if (self)
        update();
}

void SoundImage16Widget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && mPressed)
        _finish();
}

bool SoundImage16Widget::event(QEvent *event)
{
    if (event->type() == QEvent::UngrabMouse && mPressed)
        _finish();
    return QWidget::event(event);
}
