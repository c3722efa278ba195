#pragma once

#include <QImage>
#include <QWidget>

// A bus-send bar, full width and 8 design height units high (BusProgressPainter).
class BusProgressWidget : public QWidget
{
    Q_OBJECT
public:
    BusProgressWidget(double mValue, QImage mImage, QWidget *parent = nullptr);
    void setValue(double value, QImage image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double mValue;
    QImage mImage;
};
