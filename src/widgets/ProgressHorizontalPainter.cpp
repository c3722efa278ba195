/*
 * Draws a horizontal bar centred vertically: a full-width track, then a fill from the left edge
 * sized by the value.
 */
#include "widgets/ProgressHorizontalPainter.h"

#include <QPainter>

#include <cmath>

ProgressHorizontalPainter::ProgressHorizontalPainter(double mValue, double mBarHeight, QColor mTrackColor,
                                                     QColor mFillColor)
    : mValue(std::isfinite(mValue) ? mValue : 0.0), mBarHeight(mBarHeight), mTrackColor(mTrackColor),
      mFillColor(mFillColor)
{
}

void ProgressHorizontalPainter::paint(QPainter &p, const QSizeF &size) const
{
    const double top = (size.height() - mBarHeight) / 2;
    p.fillRect(QRectF(0, top, size.width(), mBarHeight), mTrackColor);
    // The fill width is width × value. Example: 200 wide at 0.25 gives 50.
    const double w = size.width() * mValue;
    // A value of zero or below draws the track alone.
    if (w > 0)
        p.fillRect(QRectF(0, top, w, mBarHeight), mFillColor);
}
