/*
 * Widget that holds the bar's value and colours and hands them to a new ProgressHorizontalPainter
 * on each paint.
 */
#include "widgets/ProgressHorizontalWidget16.h"

#include "widgets/ProgressHorizontalPainter.h"

#include <QPainter>
#include <QtMath>

ProgressHorizontalWidget16::ProgressHorizontalWidget16(double mValue, double mBarHeight, QColor mTrackColor,
                                                       QColor mFillColor, QWidget *parent)
    : QWidget(parent), mValue(mValue), mBarHeight(mBarHeight), mTrackColor(mTrackColor), mFillColor(mFillColor)
{
    // The minimum height is the bar thickness rounded up, so the bar is never cut off vertically.
    setMinimumHeight(qCeil(mBarHeight));
}

void ProgressHorizontalWidget16::setValue(double value)
{
    // The value is stored as given, and the painter turns a non-finite value into 0.
    mValue = value;
    update();
}

void ProgressHorizontalWidget16::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The painter spans the whole widget and centres the bar within its height.
    ProgressHorizontalPainter(mValue, mBarHeight, mTrackColor, mFillColor).paint(p, QSizeF(size()));
}
