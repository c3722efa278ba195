/*
 * Switch that paints its state as a rounded track with a white knob. It reports taps through the
 * host callback and never changes its own state. The host calls setOn to show the stored value,
 * which repaints only when the state actually changes.
 */
#include "widgets/OnOffSwitchVelkor.h"

#include <QPainter>

namespace {
const QColor kOffColor = QColor::fromRgba(0xFF838998);
} // namespace

OnOffSwitchVelkor::OnOffSwitchVelkor(ChangeCall onChanged, QWidget *parent, QRgb onColor)
    : PointerWidgetVelkor(parent), mOnChanged(std::move(onChanged)), mOnColor(QColor::fromRgba(onColor))
{
}

void OnOffSwitchVelkor::setOn(bool on)
{
    // Setting the state it already has skips the repaint.
    if (mOn == on)
        return;
    mOn = on;
    update();
}

QRectF OnOffSwitchVelkor::knobRect(const QSizeF &size, bool on)
{
    // The knob is inset by a tenth of the height on every side. Example: a 50 × 30 switch gives
    // inset 3 and diameter 24, so the knob sits at x = 23 when on and x = 3 when off.
    const double inset = size.height() * 0.1;
    const double d = size.height() - 2 * inset;
    const double x = on ? size.width() - inset - d : inset;
    return {x, inset, d, d};
}

void OnOffSwitchVelkor::pointerUp(const QPointF &position, bool released)
{
    // A press that slides off the switch or loses the pointer changes nothing.
    if (!released || !rect().contains(position.toPoint()))
        return;
    // An empty callback makes the tap a no-op. Even when the callback is set, mOn stays unchanged
    // until the host calls setOn.
    if (mOnChanged)
        mOnChanged(!mOn);
}

void OnOffSwitchVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QSizeF size = this->size();
    // A corner radius of half the height makes the ends fully round.
    const double radius = size.height() / 2;
    p.setBrush(mOn ? mOnColor : kOffColor);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    p.setBrush(Qt::white);
    p.drawEllipse(knobRect(size, mOn));
}
