/*
 * Runs a tap area whose splash stays at full strength while pressed and fades from 1 to 0 over a
 * 200 ms animation once the press ends. mInk carries that strength from the pointer handlers and
 * the animation into paintEvent, which draws the decoration, then the splash, then the subclass
 * content.
 */
#include "widgets/InkCustomWidget.h"

#include "widgets/CentredChildVelkor.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

InkCustomWidget::InkCustomWidget(QWidget *child, Params params, QWidget *parent)
    : PointerWidgetVelkor(parent), mParams(std::move(params)), mChild(child)
{
    mChildOpacity = CentredChildVelkor::install(this, mChild);
    mFade = new QVariantAnimation(this);
    mFade->setDuration(200);
    mFade->setStartValue(1.0);
    mFade->setEndValue(0.0);
    // Each animation step stores the level and repaints, so the splash fades frame by frame.
    connect(mFade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        mInk = v.toDouble();
        update();
    });
    _applySize();
}

void InkCustomWidget::setParams(Params params)
{
    mParams = std::move(params);
    _applySize();
    update();
}

void InkCustomWidget::_applySize()
{
    // A side is fixed only when its value is present, finite and above 0; otherwise its limits are
    // cleared so the parent decides.
    auto usable = [](const std::optional<double> &v) { return v && std::isfinite(*v) && *v > 0; };
    if (usable(mParams.width))
        setFixedWidth(qRound(*mParams.width));
    else
        setMaximumWidth(QWIDGETSIZE_MAX), setMinimumWidth(0);
    if (usable(mParams.height))
        setFixedHeight(qRound(*mParams.height));
    else
        setMaximumHeight(QWIDGETSIZE_MAX), setMinimumHeight(0);
}

void InkCustomWidget::setTapEnabled(bool enabled)
{
    mTapEnabled = enabled;
    CentredChildVelkor::setOpacity(mChildOpacity, enabled ? 1.0 : 0.5);
    update();
}

void InkCustomWidget::paintContent(QPainter &, const QRectF &) {}

void InkCustomWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(mTapEnabled ? 1.0 : 0.5);
    const QRectF box(QPointF(0, 0), QSizeF(size()));
    mParams.decoration.paint(p, box);
    if (mInk > 0 && mParams.splashColor.alpha() > 0) {
        QPainterPath clip;
        clip.addRoundedRect(box, mParams.decoration.radius, mParams.decoration.radius);
        QColor splash = mParams.splashColor;
        // The splash's own alpha is scaled by the level: alpha 40 at level 0.5 draws with about
        // 20.
        splash.setAlphaF(splash.alphaF() * mInk);
        p.fillPath(clip, splash);
    }
    paintContent(p, box);
}

void InkCustomWidget::pointerDown(const QPointF &)
{
    if (!mTapEnabled)
        return;
    mFade->stop();
    mInk = 1.0;
}

void InkCustomWidget::pointerUp(const QPointF &position, bool released)
{
    // The fade restarts from 1 after every press that raised a splash, even when the release is
    // not a tap; a press on a disabled area raised none.
    if (mInk > 0) {
        mFade->stop();
        mFade->start();
    }
    // A press dragged off the area or taken over (grab lost) is not a tap.
    if (!released || !mTapEnabled || !rect().contains(position.toPoint()))
        return;
    if (auto call = mParams.onTap)
        call();
}
