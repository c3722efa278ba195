#include "routes16/home/manych/base_ch_list16/ChLevelMeter16Widget.h"

#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

ChLevelMeter16Widget::ChLevelMeter16Widget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChLevelMeter16Widget::setLevel(bool shown, double value)
{
    const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    if (shown == mShown && v == mValue)
        return;
    const bool moved =
        shown != mShown || (shown && SplitLevelSeekBarVelkor::drawnHeight(v, height(), devicePixelRatioF()) != mDrawn);
    mShown = shown;
    mValue = v;
    if (moved)
        update();
}

void ChLevelMeter16Widget::paintEvent(QPaintEvent *)
{
    if (!mShown)
        return;
    mDrawn = SplitLevelSeekBarVelkor::drawnHeight(mValue, height(), devicePixelRatioF());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SplitLevelSeekBarVelkor bar(mValue, QColor::fromRgba(0xFF00C742), QColor::fromRgba(0xFF838998),
                                      QColor::fromRgba(0xFFE1E8EE), 4, 10, 2);
    bar.paint(p, QSizeF(size()));
}
