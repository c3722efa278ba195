#include "routes16/home/HomeTopLevelVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeTopLevelPainter.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QMouseEvent>
#include <QPainter>

HomeTopLevelVelkor::HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent) : QWidget(parent), mLogic(logic)
{
    // Repainted on every meter frame: it draws every pixel of its box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HomeTopLevelVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const auto &data = velkorDataManger();
    HomeTopLevelPainter::paint(
        p, QSizeF(size()), DesignSizeVelkor::w(1), DesignSizeVelkor::h(1),
        [&data](int ch) { return data.getChLevelByChId(ch); },
        mLogic && mLogic->pageIndex() == Home16Logic::kLevelPage);
}

void HomeTopLevelVelkor::mousePressEvent(QMouseEvent *event)
{
    mPressed = event->button() == Qt::LeftButton;
}

void HomeTopLevelVelkor::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    mPressed = false;
    if (tap && mLogic)
        mLogic->clickPageIndexBt(Home16Logic::kLevelPage);
}
