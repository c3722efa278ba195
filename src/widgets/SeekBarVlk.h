#pragma once

#include <QColor>
#include <QImage>
#include "widgets/PointerWidgetVelkor.h"

#include <functional>
#include <optional>

// Named options of SeekBarVlk.
struct SeekBarVlkOptions
{
    std::optional<QColor> mBarColor = {}; // track colour, grey 0xFF838998 when absent
    bool mIsEnable = true;
    std::function<void(double)> onProgressChangedCall = {};
    std::function<void()> onStartTrackingCall = {};
};

// The horizontal seek bar of the editors: the pointer's x along the track sets the value (clamped
// to 0..1). Reports start on pointer down, progress on each move and finish on release or a lost
// mouse grab. With mIsEnable false every input is ignored. The bar sets its own height, that of
// the dragged thumb (3 × mThumbRadius); the track is inset so the thumb fits at both ends.
class SeekBarVlk : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using ValueCall = std::function<void(double)>;

    using Options = SeekBarVlkOptions;

    SeekBarVlk(QImage mThumbImage, double mBarRadius, double mBarHeight, double mThumbRadius, double mValue,
               ValueCall onStopTrackingCall, Options options = {}, QWidget *parent = nullptr);

    // Rebuild: the value is replaced by the host's (clamped), except during a drag, when the
    // pointer's value stands until the release has reported it.
    void rebuild(QImage mThumbImage, double mBarRadius, double mBarHeight, double mThumbRadius, double mValue,
                 ValueCall onStopTrackingCall, Options options = {});
    void setValue(double value);
    // The height a bar of this thumb radius takes.
    static int heightFor(double thumbRadius);
    void setEnable(bool enable);

    double value() const { return mValue; }
    bool isDragging() const { return mDragging; }
    double touchX() const { return mTouchPoint.x(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &position) override;
    void pointerMove(const QPointF &position, const QPointF &delta) override;
    void pointerUp(const QPointF &position, bool released) override;

private:
    void _checkVlkTouchPoint();
    void _changeNewValue(double value);

    QImage mThumbImage;
    double mBarRadius;
    double mBarHeight;
    double mThumbRadius;
    ValueCall mStopCall;
    Options mOptions;

    QPointF mTouchPoint;
    bool mDragging = false;
    double mValue = 0;
};
