/*
 * Declares the widget form of ProgressHorizontalPainter. It takes the value at construction and
 * through setValue, and repaints on each change.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A plain horizontal bar (ProgressHorizontalPainter), sized by the parent.
class ProgressHorizontalWidget16 : public QWidget
{
    Q_OBJECT
public:
    ProgressHorizontalWidget16(double mValue, double mBarHeight, QColor mTrackColor, QColor mFillColor,
                               QWidget *parent = nullptr);
    // Repaints at once and does not clamp the value.
    void setValue(double value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double mValue;
    double mBarHeight;
    QColor mTrackColor;
    QColor mFillColor;
};
