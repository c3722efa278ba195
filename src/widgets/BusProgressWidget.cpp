/*
 * Wraps BusProgressPainter in a widget that has a fixed height and stretches across. Each paint
 * builds a fresh painter from the stored value and picture.
 */
#include "widgets/BusProgressWidget.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/BusProgressPainter.h"

#include <QPainter>

BusProgressWidget::BusProgressWidget(double mValue, QImage mImage, QWidget *parent)
    : QWidget(parent), mValue(mValue), mImage(std::move(mImage))
{
    // Keeps the bar at least one pixel high even when the design scale rounds 8 units down to 0.
    setFixedHeight(qMax(1, qRound(DesignSizeVelkor::h(8))));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BusProgressWidget::setValue(double value, QImage image)
{
    mValue = value;
    mImage = std::move(image);
    update();
}

void BusProgressWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    BusProgressPainter(mValue, mImage).paint(p, QSizeF(size()));
}
