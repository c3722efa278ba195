/*
 * Draws and drives the automatic mixer's toggle. A tap only reports the opposite of the shown
 * value through the callback. The shown value changes only when the host calls setValue.
 */
#include "routes16/home/system_set16/auto_mixer/AutoMixerSwitchVelkor.h"

#include <QPainter>

AutoMixerSwitchVelkor::AutoMixerSwitchVelkor(std::function<void(bool)> onChanged, QWidget *parent)
    : PointerWidgetVelkor(parent), mOnChanged(std::move(onChanged))
{
}

void AutoMixerSwitchVelkor::setValue(bool on)
{
    // Setting the value it already has skips the repaint.
    if (mOn == on)
        return;
    mOn = on;
    update();
}

void AutoMixerSwitchVelkor::pointerUp(const QPointF &position, bool released)
{
    // Only a release inside the widget counts, so a pointer dragged off before lifting reports
    // nothing. An empty callback also reports nothing.
    if (released && rect().contains(position.toPoint()) && mOnChanged)
        mOnChanged(!mOn);
}

void AutoMixerSwitchVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = track.height() / 2.0;
    p.setPen(QPen(mOn ? QColor(0xFF2E6BE6) : QColor(0xFF9BB2C2), 1.5));
    p.setBrush(mOn ? QColor(0xFF407FFF) : QColor(0xFFC5CCD3));
    p.drawRoundedRect(track, radius, radius);
    // The knob is the track height less 3 px on each side. It sits 3 px from the right end when on
    // and from the left end when off.
    const double knob = track.height() - 6.0;
    const double x = mOn ? track.right() - 3.0 - knob : track.left() + 3.0;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 3.0, knob, knob));
}
