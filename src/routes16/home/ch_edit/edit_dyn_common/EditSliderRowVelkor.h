#pragma once

#include <QWidget>
#include <functional>

class BordWhitBoxBarVelkor;
class QLabel;
class SeekBarVlk;

// One parameter row of the dynamics and delay editors: the label (the key's text and a
// full-width colon) at the left, the value box at the right, and the slider below them. Every
// move of the slider and its release report the position to the setter; a tap on the box does
// nothing.
class EditSliderRowVelkor : public QWidget
{
    Q_OBJECT
public:
    // boxWidth in design units (the box is 47 high). An empty labelKey leaves the label out.
    EditSliderRowVelkor(const QString &labelKey, double boxWidth, std::function<void(double)> setter,
                        QWidget *parent = nullptr);

    void setValue(const QString &text, double position);

    QLabel *label() const { return mLabel; }
    BordWhitBoxBarVelkor *box() const { return mBox; }
    SeekBarVlk *slider() const { return mSlider; }

private:
    QLabel *mLabel = nullptr;
    BordWhitBoxBarVelkor *mBox = nullptr;
    SeekBarVlk *mSlider = nullptr;
};
