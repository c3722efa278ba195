#pragma once

#include "widgets/VerticalSBRenderBoxVelkor.h"

#include "widgets/PointerWidgetVelkor.h"

// The pan (balance) slider of a channel: 0 = left, 1 = right. Reports progress on each move and
// finish on release or a lost mouse grab; a press alone reports nothing. With isEnable false at
// creation it never takes input. The pictures come from the image cache.
class SoundImage16Widget : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using ValueCall = VerticalSBRenderBoxVelkor::ValueCall;

    SoundImage16Widget(double mValue, double mBarHeight, bool isEnable, ValueCall mProgressCall = {},
                       ValueCall mFinishCall = {}, QWidget *parent = nullptr);

    // Rebuild by the host (the enabled flag keeps its first value).
    void updateData(double mValue, double mBarHeight, ValueCall mProgressCall, ValueCall mFinishCall);
    void setValue(double value);

    double value() const { return mBox.value(); }
    VerticalSBRenderBoxVelkor &renderBox() { return mBox; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &position) override;
    void pointerMove(const QPointF &position, const QPointF &delta) override;
    void pointerUp(const QPointF &position, bool released) override;

private:
    VerticalSBRenderBoxVelkor mBox;
    double mBarHeight;
    ValueCall mProgressCall;
    ValueCall mFinishCall;
};
