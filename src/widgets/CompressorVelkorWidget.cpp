/*
 * Keeps the record behind a shared pointer and builds a fresh CompressorVelkorPaint from it on
 * each paint.
 */
#include "widgets/CompressorVelkorWidget.h"

#include "widgets/DynamicsGraphFrameVelkor.h"
#include "widgets/CompressorVelkorPaint.h"

CompressorVelkorWidget::CompressorVelkorWidget(CompressorDataVelkor record, double side, double fontSize,
                                               QWidget *parent)
    : GraphWidgetVelkor(QSizeF(side, side), parent),
      mRecord(std::make_shared<const CompressorDataVelkor>(record)), mFontSize(fontSize)
{
    // Leaves room around the square for the axis captions: one caption line, rounded up, on each
    // side.
    setBleed(DynamicsGraphFrameVelkor::labelBleed(fontSize));
}

void CompressorVelkorWidget::setRecord(CompressorDataVelkor record)
{
    mRecord = std::make_shared<const CompressorDataVelkor>(record);
    update();
}

void CompressorVelkorWidget::paintGraph(QPainter &p, const QSizeF &size)
{
    CompressorVelkorPaint painter(mRecord, mFontSize);
    painter.paint(p, size);
}
