/*
 * Turns mouse and touch input into edits of the equaliser bands that OscilloscopePainterVlk draws.
 * Each paint builds a new painter whose callbacks store the view size, the plot size and the
 * handle centres. Hit tests and the pixel-to-frequency and pixel-to-gain mapping read those stored
 * values, so nothing responds before the first paint. Mouse and touch both drive onScaleStart,
 * onScaleUpdate and onScaleEnd. The start hit-tests the handles and picks a drag mode, each update
 * moves the touch point and edits the band, and the end sends a finish report and clears the
 * gesture.
 */
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16.h"

#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopePainterVlk.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"
#include "widgets/oscilloscopeVelkor/eqModels/FreHelp.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeft = OscilloscopePainterVlk::kPlotLeft; // the painter's left margin
constexpr double kTop = 20;  // and its top (and bottom) margin
// The mapping runs from log10(20) to log10(20000), so kLogSpan is three decades across the plot
// width.
const double kLog20 = std::log10(20.0);
const double kLogSpan = std::log10(20000.0) - kLog20;

// Grid index 59 is 600 Hz, 28 is 100 Hz.
constexpr int kHighPassTopIndex = 59;
constexpr int kLowPassBottomIndex = 28;

} // namespace

OscilloscopeWidget16::OscilloscopeWidget16(std::vector<EqBaseModel *> eqList, int selectIndex, bool eqEnable,
                                           double textSize, BandCall selectCall, BandCall xoverCall,
                                           QWidget *parent)
    : GraphWidgetVelkor({}, parent), mEqList(std::move(eqList)), mSelectCall(std::move(selectCall)),
      mXoverCall(std::move(xoverCall)), mSelectIndex(selectIndex), mTextSize(textSize), mEqEnable(eqEnable)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Reserves a bottom strip for the frequency labels at this text size; setTextSize recomputes
    // it.
    setBleed(QMarginsF(0, 0, 0, EqGraphFrameVelkor::labelSpill(mTextSize)));
    // Each deferred report has its own single-shot timer, a child of this widget: it dies with it.
    mDefer = [this](int delayMs, std::function<void()> call) {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(delayMs);
        connect(timer, &QTimer::timeout, this, [timer, call = std::move(call)] {
            // deleteLater rather than delete, because the timer is still emitting timeout when
            // this runs.
            timer->deleteLater();
            call();
        });
        timer->start();
    };
}

void OscilloscopeWidget16::setBands(std::vector<EqBaseModel *> eqList, int selectIndex, bool eqEnable)
{
    mEqList = std::move(eqList);
    mSelectIndex = selectIndex;
    mEqEnable = eqEnable;
    update();
}

void OscilloscopeWidget16::setTextSize(double textSize)
{
    mTextSize = textSize;
    setBleed(QMarginsF(0, 0, 0, EqGraphFrameVelkor::labelSpill(mTextSize)));
    update();
}

void OscilloscopeWidget16::setDefer(Defer defer)
{
    // An empty function is ignored, so mDefer is never left unset.
    if (defer)
        mDefer = std::move(defer);
}

EqBaseModel *OscilloscopeWidget16::_band(int index) const
{
    // Out-of-range indexes, negatives included, give null, which every caller treats as no band.
    if (index < 0 || std::size_t(index) >= mEqList.size())
        return nullptr;
    return mEqList[std::size_t(index)];
}

void OscilloscopeWidget16::paintGraph(QPainter &p, const QSizeF &size)
{
    // A new painter is built on each paint, and its callbacks overwrite the geometry that hit
    // tests and drags use until the next paint.
    OscilloscopePainterVlk painter(
        mEqList, mSelectIndex, mEqEnable, mTextSize,
        [this](const QSizeF &viewSize, double w, double h) {
            mViewSize = viewSize;
            mState.mDrawWidth = w;
            mState.mDrawHeight = h;
        },
        [this](const std::vector<QPointF> &points) { mPointList = points; });
    painter.paint(p, size);
}

double OscilloscopeWidget16::calcXToFreq(double x) const
{
    const double w = mState.mDrawWidth;
    // x = kLeft gives 20 Hz and x = kLeft + w gives 20 kHz. Halfway, x = kLeft + w/2 gives
    // 10^(log10(20) + 1.5) ≈ 632.5 Hz, which is then rounded to 0.1 Hz.
    double f = std::pow(10.0, (x - kLeft) / w * kLogSpan + kLog20);
    f = std::round(f * 10) / 10;
    // NaN (0/0 on a zero-width plot at x = kLeft) falls back to 20 Hz, as does any point left of
    // the plot.
    if (std::isnan(f) || f < 20)
        return 20;
    return std::min(f, 20000.0);
}

double OscilloscopeWidget16::calcYToGain(double y) const
{
    const double H = mViewSize ? mViewSize->height() : 0;
    // y = H - kTop (plot bottom) gives -20 dB and y = H - kTop - h gives +20 dB. The result is
    // rounded to 0.01 dB and then held to ±18.
    double g = (H - kTop - y) / mState.mDrawHeight * 40 - 20;
    g = std::round(g * 100) / 100;
    if (std::isnan(g))
        return 0;
    return std::clamp(g, -18.0, 18.0);
}

void OscilloscopeWidget16::_checkClickPointVlk()
{
    if (!mViewSize)
        return;
    if (!mTouchOffset) {
        mState.mStaticType = StaticTypeVlk::NONE;
        return;
    }
    // The selected band is tested first, so it wins where handles overlap. The others follow in
    // list order, and the first hit takes the gesture.
    if (checkSinglePointVlk(mSelectIndex))
        return;
    for (int i = 0; i < int(mPointList.size()); ++i) {
        if (i != mSelectIndex && checkSinglePointVlk(i))
            return;
    }
}

bool OscilloscopeWidget16::checkSinglePointVlk(int index)
{
    EqBaseModel *band = _band(index);
    // Also refuses an index past the last painted handle, such as a band added since the last
    // paint.
    if (!band || !mTouchOffset || index >= int(mPointList.size()))
        return false;
    const QPointF c = mPointList[std::size_t(index)];
    const QPointF t = *mTouchOffset;
    // The hit box is a 60 x 60 square around the centre, open on its right and bottom edges.
    const bool inside = t.x() >= c.x() - kHitHalf && t.x() < c.x() + kHitHalf && t.y() >= c.y() - kHitHalf
                        && t.y() < c.y() + kHitHalf;
    if (!inside)
        return false;
    const int type = band->type();
    // The numeric ranges are tested before the named filter types, so a named type that falls in
    // 0..7 takes that range's mode.
    if (type >= 0 && type <= 2) {
        mState.mStaticType = StaticTypeVlk::EQ_ALL_CHANGE;
        mSelectIndex = index;
        mTouchOffset = c; // the drag continues from the handle, not from the finger
        if (mSelectCall)
            mSelectCall(index, false);
    } else if (type >= 3 && type <= 7) {
        mState.mStaticType = StaticTypeVlk::EQ_FRE_CHANGE;
        mSelectIndex = index;
        if (mSelectCall)
            mSelectCall(index, false);
    } else if (type == EqBaseModel::TypeHighPass || type == EqBaseModel::TypeLowPass) {
        mState.mStaticType = StaticTypeVlk::EQ_LPF_HPF;
        mSelectIndex = index;
        mXoverIndex = index;
        if (mXoverCall)
            mXoverCall(index, false);
    } else if (type == EqBaseModel::TypeNotch) {
        mState.mStaticType = StaticTypeVlk::EQ_GAIN_CHANGE;
        mSelectIndex = index;
    } else {
        // Any other type leaves the mode and the selection untouched and lets the search continue.
        return false;
    }
    return true;
}

void OscilloscopeWidget16::curEqMove(bool isFinish)
{
    if (!mTouchOffset || !mViewSize || mState.mStaticType == StaticTypeVlk::NONE)
        return;
    // A plot without area has no mapping.
    if (!(mState.mDrawWidth > 0) || !(mState.mDrawHeight > 0))
        return;
    const bool filter = mState.mStaticType == StaticTypeVlk::EQ_LPF_HPF;
    // Filter drags edit the band in mXoverIndex and other drags edit the selected band; the hit
    // test sets both indexes.
    EqBaseModel *band = _band(filter ? mXoverIndex : mSelectIndex);
    if (!band)
        return;
    const double g = calcYToGain(mTouchOffset->y());
    const double f = calcXToFreq(mTouchOffset->x());
    int k = std::clamp(FreHelp::getFreqIndexByFre(f), 0, EqGridVelkor::kDisplayPoints - 1);

    switch (mState.mStaticType) {
    case StaticTypeVlk::EQ_LPF_HPF:
    case StaticTypeVlk::EQ_FRE_CHANGE: {
        const int type = band->type();
        // Filter edges are held by type. A high-pass dragged to 600 Hz or above stops at index 59,
        // and a low-pass at or below 100 Hz stops at index 28. A channel low-pass stops there only
        // below 100 Hz.
        if (type == EqBaseModel::TypeHighPass && f >= 600)
            k = kHighPassTopIndex;
        else if (type == EqBaseModel::TypeLowPass && f <= 100)
            k = kLowPassBottomIndex;
        else if (type == EqBaseModel::TypeChannelLowPass && f < 100)
            k = kLowPassBottomIndex;
        band->setFre(k);
        break;
    }
    case StaticTypeVlk::EQ_GAIN_CHANGE:
        // Gain is stored in 0.1 dB steps offset by 20 dB: -18 dB gives 20, 0 dB gives 200 and +18
        // dB gives 380.
        band->setGain((g + 20) / 0.1);
        break;
    case StaticTypeVlk::EQ_ALL_CHANGE:
        band->setFre(k);
        band->setGain((g + 20) / 0.1);
        break;
    case StaticTypeVlk::NONE:
        return;
    }

    // Filter reports go out at once. Band reports go through mDefer, with no delay during a drag
    // and kFinishDelayMs later on finish.
    if (filter) {
        if (mXoverCall)
            mXoverCall(mXoverIndex, isFinish);
    } else {
        _queueSelectCall(isFinish ? kFinishDelayMs : 0, isFinish);
    }
}

void OscilloscopeWidget16::curEqQChange(double scale)
{
    // Q steps only once the scale has moved more than kQStepScale from the last step, and then by
    // one whatever the size of the change. With mLastScale 1.0, a scale of 1.04 does nothing,
    // while 1.06 raises q by one and becomes the new base.
    if (!std::isfinite(scale) || std::abs(scale - mState.mLastScale) <= kQStepScale)
        return;
    EqBaseModel *band = _band(mSelectIndex);
    if (!band)
        return;
    // The upper end of the index goes toward the lower Q values of the table; a stored index
    // outside the table is brought back into it.
    const int q = band->q() + (scale >= mState.mLastScale ? 1 : -1);
    band->setQ(std::clamp(q, 0, EqGridVelkor::kQCount - 1));
    mState.mLastScale = scale;
    _queueSelectCall(0, false);
}

void OscilloscopeWidget16::_queueSelectCall(int delayMs, bool isFinish)
{
    // The report reads the selected index when it runs, not when it was queued.
    mDefer(delayMs, [this, isFinish] {
        if (mSelectCall)
            mSelectCall(mSelectIndex, isFinish);
    });
}

void OscilloscopeWidget16::onScaleStart(QPointF localFocalPoint, int pointerCount)
{
    mState.mIsMove = false;
    if (pointerCount == 1) {
        mTouchOffset = localFocalPoint;
        _checkClickPointVlk();
    }
    update();
}

void OscilloscopeWidget16::onScaleUpdate(QPointF focalPointDelta, double scale, int pointerCount)
{
    if (pointerCount == 1) {
        // A zero step is skipped, so mIsMove turns on only for real movement.
        if ((focalPointDelta.x() == 0 && focalPointDelta.y() == 0) || !mTouchOffset)
            return;
        mState.mIsMove = true;
        // Deltas add onto the touch point, which the hit test may have snapped to the handle
        // centre, so the handle follows the finger without jumping.
        mTouchOffset = *mTouchOffset + focalPointDelta;
        curEqMove();
        update();
    } else if (pointerCount == 2) {
        const EqBaseModel *band = _band(mSelectIndex);
        if (!band || band->type() != EqBaseModel::TypePeak)
            return;
        curEqQChange(scale);
        update();
    }
}

void OscilloscopeWidget16::onScaleEnd()
{
    // A gesture that moved first sends its finishing edit. The finish report for the selected
    // index then goes out at once, whether or not a band was hit.
    if (mState.mIsMove)
        curEqMove(true);
    if (mSelectCall)
        mSelectCall(mSelectIndex, true);
    mState.mIsMove = false;
    mTouchOffset.reset();
    mState.mStaticType = StaticTypeVlk::NONE;
    // Resets the pinch base, because the next gesture's scale restarts from 1.
    mState.mLastScale = 1.0;
    update();
}

void OscilloscopeWidget16::mousePressEvent(QMouseEvent *event)
{
    // A press with another button, or during a touch gesture, is passed on to the parent.
    if (event->button() != Qt::LeftButton || mPointerCount > 0) {
        event->ignore();
        return;
    }
    mMouseGesture = true;
    mPointerCount = 1;
    mLastFocal = toCanvas(event->position());
    onScaleStart(mLastFocal, 1);
}

void OscilloscopeWidget16::mouseMoveEvent(QMouseEvent *event)
{
    if (!mMouseGesture)
        return;
    const QPointF pos = toCanvas(event->position());
    // Mouse deltas feed the same one-pointer path as touch, with the scale fixed at 1.
    const QPointF delta = pos - mLastFocal;
    mLastFocal = pos;
    onScaleUpdate(delta, 1.0, 1);
}

void OscilloscopeWidget16::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mMouseGesture || event->button() != Qt::LeftButton)
        return;
    mMouseGesture = false;
    mPointerCount = 0;
    onScaleEnd();
}

bool OscilloscopeWidget16::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        _touch(static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    case QEvent::UngrabMouse:
        // A lost grab ends the drag, so the host still hears the finish.
        if (mMouseGesture) {
            mMouseGesture = false;
            mPointerCount = 0;
            onScaleEnd();
        }
        break;
    default:
        break;
    }
    return GraphWidgetVelkor::event(event);
}

void OscilloscopeWidget16::_touch(QTouchEvent *event)
{
    // Touch is ignored while a mouse drag runs, so the two never mix.
    if (mMouseGesture)
        return;
    std::vector<QPointF> points;
    // A cancel counts as no pointers and ends the gesture; released points are left out of the
    // count.
    if (event->type() != QEvent::TouchCancel) {
        for (const QEventPoint &p : event->points()) {
            if (p.state() != QEventPoint::Released)
                points.push_back(toCanvas(p.position()));
        }
    }
    const int count = int(points.size());
    // The focal point is the centroid of the active points, and the span is their mean distance
    // from it. Fingers at (0,0) and (100,0) give focal (50,0) and span 50.
    QPointF focal;
    for (const QPointF &p : points)
        focal += p;
    if (count > 0)
        focal /= count;
    double span = 0;
    for (const QPointF &p : points)
        span += QLineF(focal, p).length();
    if (count > 0)
        span /= count;

    // A change in pointer count ends the running gesture and starts a new one with a new focal
    // point and span base. Lifting one of two fingers therefore turns a pinch into a one-finger
    // drag that hit-tests again.
    if (count != mPointerCount) {
        if (mPointerCount > 0)
            onScaleEnd();
        mPointerCount = count;
        mLastFocal = focal;
        mInitialSpan = span;
        if (count > 0)
            onScaleStart(focal, count);
        return;
    }
    if (count == 0)
        return;
    const QPointF delta = focal - mLastFocal;
    mLastFocal = focal;
    // Spreading the fingers above to (-50,0) and (150,0) gives span 100 and scale 2. One pointer,
    // or a zero start span, gives a scale of 1.
    const double scale = (count >= 2 && mInitialSpan > 0) ? span / mInitialSpan : 1.0;
    onScaleUpdate(delta, scale, count);
}
