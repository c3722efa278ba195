/*
 * Fills the whole widget with the background, then draws the five-bar indicator of
 * SoundSinglePainter inside the margin, with the painter's origin moved to the inner top left.
 */
#include "widgets/SoundSingle16Widget.h"

#include "widgets/SoundSinglePainter.h"

#include <QPainter>

SoundSingle16Widget::SoundSingle16Widget(int mLitCount, double mHeight, QColor mBgColor, double mMargin,
                                         QWidget *parent)
    : QWidget(parent), mLitCount(mLitCount), mBgColor(mBgColor), mMargin(mMargin)
{
    // A negative or fractional height is rounded and clamped to zero.
    setFixedHeight(qMax(0, qRound(mHeight)));
}

void SoundSingle16Widget::setLitCount(int litCount)
{
    // The count is stored as given; the painter clamps it.
    mLitCount = litCount;
    update();
}

void SoundSingle16Widget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), mBgColor);
    const QRectF inner = QRectF(rect()).adjusted(mMargin, mMargin, -mMargin, -mMargin);
    // A margin of at least half the width or height leaves no room, so only the background shows.
    if (inner.isEmpty())
        return;
    p.translate(inner.topLeft());
    SoundSinglePainter(mLitCount).paint(p, inner.size());
}
