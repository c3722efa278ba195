/*
 * Paints the selected-column picture stretched over the whole box, but only while selected; a
 * missing picture leaves the box blank. It turns a release inside its bounds into the tap
 * callback. setSelected repaints only on a real change.
 */
#include "routes16/home/ch_edit/edit_fx_set/EffectColumnBoxVelkor.h"

#include "utilsVelkor/ImageUtils16.h"

#include <QPainter>

EffectColumnBoxVelkor::EffectColumnBoxVelkor(std::function<void()> onTap, QWidget *parent)
    : PointerWidgetVelkor(parent), mOnTap(std::move(onTap))
{
}

void EffectColumnBoxVelkor::setSelected(bool selected)
{
    if (mSelected == selected)
        return;
    mSelected = selected;
    update();
}

void EffectColumnBoxVelkor::paintEvent(QPaintEvent *)
{
    if (!mSelected)
        return;
    const QPixmap bg = ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/eff_bar_sel.png"));
    if (bg.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), bg);
}

void EffectColumnBoxVelkor::pointerUp(const QPointF &position, bool released)
{
    // A release outside the box, or a pointer not reported as released, does nothing, and a null
    // callback is skipped.
    if (released && rect().contains(position.toPoint()) && mOnTap)
        mOnTap();
}
