#pragma once

#include "widgets/GraphWidgetVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16State.h"

#include <QPointF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

class EqBaseModel;
class QTouchEvent;

// The interactive parametric equaliser graph of one channel. It edits the band objects it is
// given in place and reports each step; the host sends the block and refreshes its panel.
// A one-finger drag (mouse or touch) moves a band's frequency and/or gain, a two-finger pinch
// steps the Q of a peaking band. It sends nothing itself.
//
// Reports: `mSelectCall` for bands, `mXoverCall` for high-pass and low-pass filters, each with
// the band's index and a finish flag. Band moves are reported on the event loop (at once, and
// 110 ms after the end of a drag); those deferred reports run on timers owned by this widget,
// so none arrives after it is gone.
//
// The canvas is the widget less a strip at the bottom where the frequency labels stand; all
// positions (handles, touch point, view size) are in canvas coordinates.
class OscilloscopeWidget16 : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    using BandCall = std::function<void(int index, bool isFinish)>;
    // Runs `call` after delayMs on the event loop; tests replace it to drive time by hand.
    using Defer = std::function<void(int delayMs, std::function<void()> call)>;

    static constexpr int kFinishDelayMs = 110;
    static constexpr double kHitHalf = 30;   // half the side of a handle's hit box
    static constexpr double kQStepScale = 0.05;

    OscilloscopeWidget16(std::vector<EqBaseModel *> eqList, int selectIndex, bool eqEnable, double textSize,
                         BandCall selectCall, BandCall xoverCall, QWidget *parent = nullptr);

    // What the host gives at each of its builds; a gesture in progress keeps going.
    void setBands(std::vector<EqBaseModel *> eqList, int selectIndex, bool eqEnable);
    void setTextSize(double textSize);
    void setDefer(Defer defer);

    // The gesture, as the mouse and touch handlers report it.
    void onScaleStart(QPointF localFocalPoint, int pointerCount);
    void onScaleUpdate(QPointF focalPointDelta, double scale, int pointerCount);
    void onScaleEnd();

    // Inverse of the painter's mapping, held to 20 Hz .. 20 kHz and -18 .. +18 dB.
    double calcXToFreq(double x) const;
    double calcYToGain(double y) const;
    void curEqMove(bool isFinish = false);
    void curEqQChange(double scale);
    void _checkClickPointVlk();
    bool checkSinglePointVlk(int index);

    const std::vector<EqBaseModel *> &eqList() const { return mEqList; }
    bool eqEnable() const { return mEqEnable; }
    int selectIndex() const { return mSelectIndex; }
    int xoverIndex() const { return mXoverIndex; }
    std::optional<QPointF> touchOffset() const { return mTouchOffset; }
    std::optional<QSizeF> viewSize() const { return mViewSize; }
    const std::vector<QPointF> &pointList() const { return mPointList; }
    const OscilloscopeWidget16State &state() const { return mState; }

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::vector<EqBaseModel *> mEqList;
    BandCall mSelectCall;
    BandCall mXoverCall;
    std::optional<QPointF> mTouchOffset;
    std::optional<QSizeF> mViewSize;
    std::vector<QPointF> mPointList;
    int mSelectIndex = 0;
    int mXoverIndex = 0;
    double mTextSize = 16;
    bool mEqEnable = false;
    OscilloscopeWidget16State mState;
    Defer mDefer;

    // Pointer tracking of the platform's scale gesture: a change in the number of pointers
    // ends the gesture and starts a new one.
    int mPointerCount = 0;
    bool mMouseGesture = false;
    QPointF mLastFocal;
    double mInitialSpan = 0;

    EqBaseModel *_band(int index) const;
    void _queueSelectCall(int delayMs, bool isFinish);
    void _touch(QTouchEvent *event);
};
