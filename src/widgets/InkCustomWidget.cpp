#include "widgets/InkCustomWidget.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

InkCustomWidget::InkCustomWidget(QWidget *child, Params params, QWidget *parent)
    : QWidget(parent), mParams(std::move(params)), mChild(child)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (mChild) {
        mChild->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(mChild, 0, Qt::AlignCenter);
        mChildOpacity = new QGraphicsOpacityEffect(mChild);
        mChildOpacity->setEnabled(false);
        mChild->setGraphicsEffect(mChildOpacity);
    }
    mFade = new QVariantAnimation(this);
    mFade->setDuration(200);
    mFade->setStartValue(1.0);
    mFade->setEndValue(0.0);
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
    if (mChildOpacity) {
        mChildOpacity->setOpacity(enabled ? 1.0 : 0.5);
        mChildOpacity->setEnabled(!enabled);
    }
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
        splash.setAlphaF(splash.alphaF() * mInk);
        p.fillPath(clip, splash);
    }
    paintContent(p, box);
}

void InkCustomWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || mPressed || !mTapEnabled)
        return;
    mPressed = true;
    mFade->stop();
    mInk = 1.0;
    update();
}

void InkCustomWidget::_endInk()
{
    mPressed = false;
    mFade->stop();
    mFade->start();
}

void InkCustomWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !mPressed)
        return;
    _endInk();
    if (!rect().contains(event->position().toPoint()) || !mTapEnabled)
        return;
    if (auto call = mParams.onTap)
        call();
}

bool InkCustomWidget::event(QEvent *event)
{
    if (event->type() == QEvent::UngrabMouse && mPressed)
        _endInk(); // taken over: no tap
    return QWidget::event(event);
}
