/*
 * Wraps a VerticalSBRenderBoxVelkor in a widget and passes it the widget size on every paint and
 * pointer event. The box holds the value, the drag state and the pictures. The widget keeps its
 * own copies of the bar height and callbacks so that setValue can rebuild the box through
 * updateData. A press, moves and a release must arrive in that order for the box to report
 * progress and then finish.
 */
#include "widgets/SoundImage16Widget.h"

#include "velkorManger/ImageMangerVelkor.h"

#include <QPainter>

SoundImage16Widget::SoundImage16Widget(double value, double barHeight, bool isEnable, ValueCall progressCall,
                                       ValueCall finishCall, QWidget *parent)
    : PointerWidgetVelkor(parent), mBox(value, barHeight, isEnable, progressCall, finishCall), mBarHeight(barHeight),
      mProgressCall(progressCall), mFinishCall(finishCall)
{
    // Expanding in both directions lets the slider take whatever room its layout gives it; travel
    // follows from that width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Pictures decoded after this slider was made are taken up when they arrive.
    connect(&ImageMangerVelkor::imageMangerVelkor(), &ImageMangerVelkor::imageLoaded, this, [this] {
        // The cache may still hold null pictures at construction, and the box paints nothing
        // without a thumb, so it reloads all three pictures on each load.
        mBox._getThumbImage();
        update();
    });
}

void SoundImage16Widget::updateData(double value, double barHeight, ValueCall progressCall, ValueCall finishCall)
{
    mBarHeight = barHeight;
    // These are copies, and they must come before the moves below; reversed, the members would
    // keep moved-from, empty callbacks.
    mProgressCall = progressCall;
    mFinishCall = finishCall;
    mBox.updateData(value, barHeight, std::move(progressCall), std::move(finishCall));
    update();
}

// While the thumb is held the box ignores the value but still takes the height and callbacks.
void SoundImage16Widget::setValue(double value) { updateData(value, mBarHeight, mProgressCall, mFinishCall); }

void SoundImage16Widget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    mBox.paint(p, QSizeF(size()));
}

void SoundImage16Widget::pointerDown(const QPointF &)
{
    // This only arms the drag; nothing is reported until the first move.
    mBox._startVlkDragThumb(QSizeF(size()));
}

void SoundImage16Widget::pointerMove(const QPointF &position, const QPointF &)
{
    mBox._updateVlkDragThumbPosition(position, QSizeF(size()));
}

void SoundImage16Widget::pointerUp(const QPointF &, bool)
{
    // The released flag is ignored, so a lost grab finishes the drag just as a release does.
    mBox._finishVlkThumbPosition();
}
