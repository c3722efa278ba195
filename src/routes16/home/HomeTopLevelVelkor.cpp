#include "routes16/home/HomeTopLevelVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeTopLevelPainter.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPainter>

HomeTopLevelVelkor::HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent)
    : HomeTopTapAreaVelkor(logic, Home16Logic::kLevelPage, parent)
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
        [&data](int ch) { return data.getChLevelByChId(ch); }, isPageShown());
}
