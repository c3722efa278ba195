#pragma once

#include "widgets/VerticalSeekBarRenderBoxVelkor.h"

#include "widgets/PointerWidgetVelkor.h"

#include <optional>

// Named options of AdvancedVerticalVelkorSeekBar.
struct AdvancedVerticalVelkorSeekBarOptions
{
    std::optional<QColor> mBgColorValue = {};             // fills the whole box when given
    std::optional<double> mPaddingTopBottomValue = {};    // free space above and below the travel
    std::optional<double> mProPaddingTopBottomValue = {}; // kept for the hosts, unused
};

// The vertical fader: a thumb picture sliding along a vertical track. Reports start (pointer
// down), progress (each vertical move, value 0..1 with 1 at the top) and finish (release or a
// lost mouse grab). It never changes anything itself: the host converts, stores and calls
// setValue with the value read back, also during a drag.
class AdvancedVerticalVelkorSeekBar : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using ValueCall = VerticalSeekBarRenderBoxVelkor::ValueCall;
    using StartCall = VerticalSeekBarRenderBoxVelkor::StartCall;

    using Options = AdvancedVerticalVelkorSeekBarOptions;

    AdvancedVerticalVelkorSeekBar(double mValue, QImage mThumbImage, QColor mLineColor, double mLineWidth,
                                  ValueCall mFinishCall, ValueCall mProgressCall, StartCall mStartCall,
                                  QSizeF mThumbSize, Options options = {}, QWidget *parent = nullptr);

    // Rebuild with new parameters (the background colour stays as created).
    void rebuild(double mValue, QImage mThumbImage, QColor mLineColor, double mLineWidth,
                 ValueCall mFinishCall, ValueCall mProgressCall, StartCall mStartCall, QSizeF mThumbSize,
                 Options options = {});
    // Rebuild with only a new value, the usual case.
    void setValue(double value);

    double value() const { return mBox.value(); }
    bool isDragging() const { return mBox.isDragging(); }
    const VerticalSeekBarRenderBoxVelkor &renderBox() const { return mBox; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &position) override;
    void pointerMove(const QPointF &position, const QPointF &delta) override;
    void pointerUp(const QPointF &position, bool released) override;

private:
    VerticalSeekBarRenderBoxVelkor mBox;
    QImage mThumbImage;
    QColor mLineColor;
    double mLineWidth;
    ValueCall mFinishCall;
    ValueCall mProgressCall;
    StartCall mStartCall;
    QSizeF mThumbSize;
    Options mOptions;
};
