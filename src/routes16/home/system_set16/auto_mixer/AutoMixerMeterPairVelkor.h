#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// The two meters of one automatic-mixer channel in a narrow column: the attenuation on top,
// growing down from the top edge, the texts "0" and "12", and the attenuated level below,
// growing up. The fractions are read when painting, so a repaint shows the newest levels.
class AutoMixerMeterPairVelkor : public QWidget
{
    Q_OBJECT
public:
    using Fraction = std::function<double()>;

    AutoMixerMeterPairVelkor(Fraction top, Fraction bottom, QColor shade, QWidget *parent = nullptr);

    // The upper and lower meter boxes in this widget's coordinates.
    QRectF topMeterRect() const;
    QRectF bottomMeterRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double _textHeight() const;

    Fraction mTop;
    Fraction mBottom;
    QColor mShade;
};
