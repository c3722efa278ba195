#pragma once

#include "constansVelkore/VelkorKTextStyle.h"
#include "widgets/ClockVelkor.h"

#include "widgets/PointerWidgetVelkor.h"

#include <functional>
#include <optional>

class QTimer;

// Parameters of BordWhitBoxBarVelkor.
struct BordWhitBoxBarVelkorParams
{
    bool isWhiteBorder = false;
    QString text = {};
    std::function<void()> onDoubleTap = {};
    std::function<void()> onTap = {};
    VelkorKTextStyle textStyle = {};
    std::optional<QSizeF> size = {}; // an infinite width fills the parent
};

// A white value box showing one line of text (a gain, a time). Without a double-tap callback a
// tap reports at once; with one, a tap waits out the double-tap time (300 ms) and a second tap
// inside it reports the double tap instead.
class BordWhitBoxBarVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using Params = BordWhitBoxBarVelkorParams;
    static constexpr qint64 kDoubleTapMicros = 300'000;

    explicit BordWhitBoxBarVelkor(Params params, QWidget *parent = nullptr);

    void setParams(Params params);
    void setText(const QString &text);
    const Params &params() const { return mParams; }

    void setClock(ClockVelkor::Source clock) { mClock = std::move(clock); }
    void setDoubleTapTimeout(qint64 micros);

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    void _applySize();
    void _fireSingleTap();

    Params mParams;
    ClockVelkor::Source mClock = ClockVelkor::steady();
    qint64 mDoubleTapMicros = kDoubleTapMicros;
    QTimer *mSingleTapTimer = nullptr;
    qint64 mFirstTapTime = 0;
    bool mTapPending = false;
};
