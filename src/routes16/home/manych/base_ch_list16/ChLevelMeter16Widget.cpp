#include "routes16/home/manych/base_ch_list16/ChLevelMeter16Widget.h"

#include "constansVelkore/VelkorKColor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

ChLevelMeter16Widget::ChLevelMeter16Widget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It paints its own backdrop, so a meter frame repaints the meter alone, not the strip and
    // the pages under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SplitLevelSeekBarVelkor ChLevelMeter16Widget::_bar() const
{
    return {mValue, QColor::fromRgba(0xFF00C742), QColor::fromRgba(0xFF838998), QColor::fromRgba(0xFFE1E8EE), 4, 10,
            kRadius};
}

void ChLevelMeter16Widget::setLevel(bool shown, double value)
{
    const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    if (shown == mShown && v == mValue)
        return;
    mShown = shown;
    mValue = v;
    // Shown or hidden, or a new size: the picture is drawn again, whole.
    mCanvas.refreshBars(*this, _staticKey(), [this] { _drawBar(false); });
}

void ChLevelMeter16Widget::_drawBar(bool all)
{
    if (all)
        mDrawn = -1;
    const int now = SplitLevelSeekBarVelkor::drawnHeight(mValue, height(), devicePixelRatioF());
    if (!mShown || now == mDrawn)
        return;
    const QRectF whole(rect());
    const double dpr = devicePixelRatioF();
    mCanvas.drawBar(_bar(), whole,
                    all ? QRectF() : SplitLevelSeekBarVelkor::changedRect(whole, mDrawn, now, kRadius, dpr));
    mDrawn = now;
}

void ChLevelMeter16Widget::paintEvent(QPaintEvent *event)
{
    mCanvas.paintWidget(
        *this, event->region(), _staticKey(),
        [this](QPainter &p) { p.fillRect(rect(), VelkorKColor::funBgColor()); }, // the strip page's colour
        [this](bool all) { _drawBar(all); });
}
