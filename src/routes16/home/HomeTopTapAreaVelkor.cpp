/*
 * Turns a left press followed by a left release inside the widget into one clickPageIndexBt call
 * for the page given at construction.
 */
#include "routes16/home/HomeTopTapAreaVelkor.h"

#include "routes16/home/Home16Logic.h"

#include <QMouseEvent>

HomeTopTapAreaVelkor::HomeTopTapAreaVelkor(Home16Logic *logic, int page, QWidget *parent)
    : QWidget(parent), mLogic(logic), mPage(page)
{
}

bool HomeTopTapAreaVelkor::isPageShown() const { return mLogic && mLogic->pageIndex() == mPage; }

void HomeTopTapAreaVelkor::mousePressEvent(QMouseEvent *event) { mPressed = event->button() == Qt::LeftButton; }

void HomeTopTapAreaVelkor::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget, or one without a left press before it, is not a tap; mPressed
    // is cleared either way.
    const bool tap = mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    mPressed = false;
    if (tap && mLogic)
        mLogic->clickPageIndexBt(mPage);
}
