/*
 * Paints the on/off switch and reports taps. Nothing here changes the state on a tap: mOnTap is
 * called and the host later calls setOn. setOn repaints only when the state actually changes. The
 * track and knob are derived from the widget size at paint time.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditSwitchVelkor.h"

#include <QPainter>

namespace {
constexpr QRgb kOnColor = 0xFF187EF2;
constexpr QRgb kOffColor = 0xFF838998;
// The switch is drawn at 0.9 of its box, centred.
constexpr double kScale = 0.9;
} // namespace

EditSwitchVelkor::EditSwitchVelkor(std::function<void()> onTap, QWidget *parent)
    : PointerWidgetVelkor(parent), mOnTap(std::move(onTap))
{
}

void EditSwitchVelkor::setOn(bool on)
{
    if (mOn == on)
        return;
    mOn = on;
    update();
}

void EditSwitchVelkor::pointerUp(const QPointF &position, bool released)
{
    // A press that slides off the switch or loses the pointer changes nothing.
    if (released && rect().contains(position.toPoint()) && mOnTap)
        mOnTap();
}

void EditSwitchVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Worked example: a 60×30 widget gives a 54×27 track centred in it, radius 13.5, knob inset
    // 2.7 and diameter 21.6; on puts the knob at right - 24.3.
    QSizeF size = QSizeF(this->size()) * kScale;
    QRectF track(QPointF(0, 0), size);
    track.moveCenter(QRectF(rect()).center());
    const double radius = track.height() / 2;
    p.setBrush(QColor::fromRgba(mOn ? kOnColor : kOffColor));
    p.drawRoundedRect(track, radius, radius);
    const double inset = track.height() * 0.1;
    const double d = track.height() - 2 * inset;
    const double x = mOn ? track.right() - inset - d : track.left() + inset;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + inset, d, d));
}
