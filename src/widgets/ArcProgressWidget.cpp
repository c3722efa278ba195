/*
 * A passive knob indicator that keeps its value, text and colours, builds a fresh ArcProgressPaint
 * on each repaint and centres an area of mSize inside the widget. The value text is drawn in the
 * middle of that area over the ring.
 */
#include "widgets/ArcProgressWidget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ArcProgressWidget::ArcProgressWidget(QSizeF mSize, double mValue, double mStrokeWidth, QColor mTrackColor,
                                     const QString &mText, bool mFromStart, VelkorKTextStyle mTextStyle,
                                     QColor valueColor, QWidget *parent)
    : QWidget(parent), mSize(mSize), mValue(mValue), mStrokeWidth(mStrokeWidth), mTrackColor(mTrackColor),
      mText(mText), mFromStart(mFromStart), mTextStyle(mTextStyle), mValueColor(valueColor)
{
    // The minimum size includes the stroke, so layouts cannot shrink the widget until the ring's
    // outer half-stroke is clipped.
    setMinimumSize(sizeHint());
}

void ArcProgressWidget::setValue(double value, const QString &text)
{
    // The value is stored unclamped, because ArcProgressPaint clamps it when it is built.
    mValue = value;
    mText = text;
    update();
}

void ArcProgressWidget::setFromStart(bool fromStart)
{
    mFromStart = fromStart;
    update();
}

ArcProgressPaint ArcProgressWidget::painter() const
{
    return {mValue, mStrokeWidth, mTrackColor, mFromStart, mValueColor};
}

QSize ArcProgressWidget::sizeHint() const
{
    // The ring's stroke straddles the circle of mSize: half of it lies outside that area.
    const double stroke = std::isfinite(mStrokeWidth) ? std::max(0.0, mStrokeWidth) : 0.0;
    return QSize(int(std::ceil(mSize.width() + stroke)), int(std::ceil(mSize.height() + stroke)));
}

void ArcProgressWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The area is centred in the widget. An 86-wide widget around an 80-wide area gives an origin
    // of 3, which is exactly the half-stroke that lies outside the circle.
    const QPointF origin((width() - mSize.width()) / 2, (height() - mSize.height()) / 2);
    p.translate(origin);
    painter().paint(p, mSize);
    p.setFont(mTextStyle.font());
    p.setPen(mTextStyle.color());
    p.drawText(QRectF(QPointF(0, 0), mSize), Qt::AlignCenter | Qt::TextSingleLine, mText);
}
