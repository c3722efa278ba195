#pragma once

#include "widgets/MeterCanvasVelkor.h"

#include <QWidget>

class SplitLevelSeekBarVelkor;

// One channel meter beside a strip's fader. A hidden meter draws nothing but keeps its place,
// so the fader never moves sideways. It keeps its picture (MeterCanvasVelkor): a new level draws
// in and repaints only the rows between the old and the new top of the fill, and only when its
// drawn height moves. It takes no input: a tap goes through to the strip. It paints the page's
// colour behind its rounded corners itself.
class ChLevelMeter16Widget : public QWidget
{
    Q_OBJECT
public:
    explicit ChLevelMeter16Widget(QWidget *parent = nullptr);

    void setLevel(bool shown, double value);
    bool isShown() const { return mShown; }
    double value() const { return mValue; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr double kRadius = 2;
    SplitLevelSeekBarVelkor _bar() const;
    // Draws the bar into the picture where its drawn height moved (whole when `all`).
    void _drawBar(bool all);
    QByteArray _staticKey() const { return QByteArray(1, mShown ? '1' : '0'); }

    bool mShown = false;
    double mValue = 0;
    int mDrawn = -1; // fill height in the picture (SplitLevelSeekBarVelkor::drawnHeight)
    MeterCanvasVelkor mCanvas;
};
