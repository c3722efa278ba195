/*
 * Centres a child in a host with zero margins and gives the child a disabled opacity effect.
 * setOpacity turns the effect on only while the child is dimmed.
 */
#include "widgets/CentredChildVelkor.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <QWidget>

QGraphicsOpacityEffect *CentredChildVelkor::install(QWidget *host, QWidget *child)
{
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout is installed before this check, so a host without a child still gets its empty
    // layout.
    if (!child)
        return nullptr;
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(child, 0, Qt::AlignCenter);
    auto *effect = new QGraphicsOpacityEffect(child);
    effect->setEnabled(false);
    child->setGraphicsEffect(effect);
    return effect;
}

void CentredChildVelkor::setOpacity(QGraphicsOpacityEffect *effect, double opacity)
{
    if (!effect)
        return;
    effect->setOpacity(opacity);
    effect->setEnabled(opacity < 1.0); // an effect costs an offscreen pass: only when it shows
}
