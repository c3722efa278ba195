/*
 * A white rounded box with a one-line centred label that reports taps. Without a double-tap
 * callback, each tap calls onTap at once. With one, the first tap starts a single-shot timer. A
 * second tap inside the window calls onDoubleTap and stops the timer, and if the timer runs out,
 * _fireSingleTap calls onTap.
 */
#include "widgets/BordWhitBoxBarVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

#include <cmath>

BordWhitBoxBarVelkor::BordWhitBoxBarVelkor(Params params, QWidget *parent) : PointerWidgetVelkor(parent), mParams(std::move(params))
{
    mSingleTapTimer = new QTimer(this);
    mSingleTapTimer->setSingleShot(true);
    // The timeout is kept in microseconds and the timer takes milliseconds, so 300000 becomes 300
    // (the division truncates).
    mSingleTapTimer->setInterval(int(mDoubleTapMicros / 1000));
    connect(mSingleTapTimer, &QTimer::timeout, this, &BordWhitBoxBarVelkor::_fireSingleTap);
    _applySize();
}

void BordWhitBoxBarVelkor::setParams(Params params)
{
    mParams = std::move(params);
    _applySize();
    update();
}

void BordWhitBoxBarVelkor::setText(const QString &text)
{
    if (text == mParams.text)
        return;
    mParams.text = text;
    update();
}

void BordWhitBoxBarVelkor::setDoubleTapTimeout(qint64 micros)
{
    // A negative timeout becomes 0.
    mDoubleTapMicros = qMax<qint64>(0, micros);
    mSingleTapTimer->setInterval(int(mDoubleTapMicros / 1000));
}

void BordWhitBoxBarVelkor::_applySize()
{
    // Without a size the current layout constraints stay as they are. An unusable width lifts the
    // width limits, while an unusable height leaves the height alone.
    if (!mParams.size)
        return;
    const QSizeF s = *mParams.size;
    if (std::isfinite(s.width()) && s.width() > 0)
        setFixedWidth(qRound(s.width()));
    else
        setMinimumWidth(0), setMaximumWidth(QWIDGETSIZE_MAX);
    if (std::isfinite(s.height()) && s.height() > 0)
        setFixedHeight(qRound(s.height()));
}

void BordWhitBoxBarVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on pixel centres, so it is drawn sharp and
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = DesignSizeVelkor::r(9);
    p.setPen(QPen(mParams.isWhiteBorder ? Qt::white : Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, radius, radius);

    p.setFont(mParams.textStyle.font());
    p.setPen(mParams.textStyle.color());
    const QFontMetricsF fm(p.font());
    // Text wider than the box minus 4 pixels is cut with an ellipsis, and the width never goes
    // below 0.
    const QString shown = fm.elidedText(mParams.text, Qt::ElideRight, qMax(0.0, box.width() - 4));
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

void BordWhitBoxBarVelkor::pointerUp(const QPointF &position, bool released)
{
    if (!released || !rect().contains(position.toPoint()))
        return; // dragged off or taken over: no tap
    if (!mParams.onDoubleTap) {
        if (auto call = mParams.onTap)
            call();
        return;
    }
    // This reading is compared with mDoubleTapMicros, so mClock must count in the same unit.
    const qint64 now = mClock();
    // A second tap counts only while the first is still pending and within the window. Otherwise
    // this tap becomes the new first tap.
    if (mTapPending && now - mFirstTapTime <= mDoubleTapMicros) {
        mTapPending = false;
        mSingleTapTimer->stop();
        // A local copy is called, so the callable stays intact even if it replaces mParams through
        // setParams.
        auto call = mParams.onDoubleTap;
        call();
        return;
    }
    mTapPending = true;
    mFirstTapTime = now;
    mSingleTapTimer->start();
}

void BordWhitBoxBarVelkor::_fireSingleTap()
{
    // The guard drops a timeout that arrives after a double tap has already cleared the pending
    // tap.
    if (!mTapPending)
        return;
    mTapPending = false;
    if (auto call = mParams.onTap)
        call();
}
