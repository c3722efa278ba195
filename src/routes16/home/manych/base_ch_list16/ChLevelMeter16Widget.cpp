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

void ChLevelMeter16Widget::setLevel(bool shown, double value)
{
    const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    if (shown == mShown && v == mValue)
        return;
    const int now = SplitLevelSeekBarVelkor::drawnHeight(v, height(), devicePixelRatioF());
    if (shown != mShown)
        update();
    else if (shown && now != mDrawn)
        update(SplitLevelSeekBarVelkor::changedRect(QRectF(rect()), mDrawn, now, kRadius, devicePixelRatioF()));
    mShown = shown;
    mValue = v;
}

void ChLevelMeter16Widget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), VelkorKColor::funBgColor()); // the strip page's colour
    if (!mShown) {
        mDrawn = -1;
        return;
    }
    mDrawn = SplitLevelSeekBarVelkor::drawnHeight(mValue, height(), devicePixelRatioF());
    p.setRenderHint(QPainter::Antialiasing);
    const SplitLevelSeekBarVelkor bar(mValue, QColor::fromRgba(0xFF00C742), QColor::fromRgba(0xFF838998),
                                      QColor::fromRgba(0xFFE1E8EE), 4, 10, kRadius);
    bar.paint(p, QSizeF(size()));
}
