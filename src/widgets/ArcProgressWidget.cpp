#include "widgets/ArcProgressWidget.h"

#include <QPainter>

ArcProgressWidget::ArcProgressWidget(QSizeF mSize, double mValue, double mStrokeWidth, QColor mTrackColor,
                                     const QString &mText, bool mFromStart, VelkorKTextStyle mTextStyle,
                                     QColor valueColor, QWidget *parent)
    : QWidget(parent), mSize(mSize), mValue(mValue), mStrokeWidth(mStrokeWidth), mTrackColor(mTrackColor),
      mText(mText), mFromStart(mFromStart), mTextStyle(mTextStyle), mValueColor(valueColor)
{
    setMinimumSize(mSize.toSize());
}

void ArcProgressWidget::setValue(double value, const QString &text)
{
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

QSize ArcProgressWidget::sizeHint() const { return mSize.toSize(); }

void ArcProgressWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF origin((width() - mSize.width()) / 2, (height() - mSize.height()) / 2);
    p.translate(origin);
    painter().paint(p, mSize);
    p.setFont(mTextStyle.font());
    p.setPen(mTextStyle.color());
    p.drawText(QRectF(QPointF(0, 0), mSize), Qt::AlignCenter | Qt::TextSingleLine, mText);
}
