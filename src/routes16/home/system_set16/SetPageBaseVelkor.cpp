/*
 * Gives every settings page its title bar, background and layout order. On each resize the title
 * bar takes the top kHeight design units and layoutBody gets the rest. Close and back both run
 * closePage, which asks the frame for the grid page when a switch callback was supplied.
 */
#include "routes16/home/system_set16/SetPageBaseVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"

#include <QPainter>

using DS = DesignSizeVelkor;

SetPageBaseVelkor::SetPageBaseVelkor(const QString &titleKey, PageSwitch onPageSwitchCall, QWidget *parent)
    : QWidget(parent), mOnPageSwitchCall(std::move(onPageSwitchCall))
{
    mTitleBar = new SetTitleBarVelkor(trVelkor(titleKey), [this] { closePage(); }, this);
}

bool SetPageBaseVelkor::onBackRequest()
{
    closePage();
    return false;
}

void SetPageBaseVelkor::closePage()
{
    // Without a switch callback, closing does nothing.
    if (mOnPageSwitchCall)
        mOnPageSwitchCall(kGridPage);
}

QRectF SetPageBaseVelkor::bodyRect() const
{
    const double top = DS::h(SetTitleBarVelkor::kHeight);
    // The height is clamped at zero, so a page shorter than the title bar gets an empty body
    // rather than a negative height.
    return QRectF(0, top, width(), std::max(0.0, height() - top));
}

void SetPageBaseVelkor::relayout()
{
    mTitleBar->setGeometry(QRectF(0, 0, width(), DS::h(SetTitleBarVelkor::kHeight)).toRect());
    layoutBody(bodyRect());
}

void SetPageBaseVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
}

void SetPageBaseVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}
