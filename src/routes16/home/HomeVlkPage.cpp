#include "routes16/home/HomeVlkPage.h"

#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/HomePagesVelkor.h"

#include <QPainter>
#include <cmath>

namespace {
const QColor kTopBarColor(0x1E, 0x22, 0x26);
const QColor kSeparatorColor(0x5A, 0x62, 0x6A);
} // namespace

HomeVlkPage::HomeVlkPage(QWidget *parent) : QWidget(parent)
{
    mPage = HomePagesVelkor::createPage(HomePagesVelkor::kMainPage, this);
}

void HomeVlkPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    DesignSizeVelkor::captureWindowOf(this);
    _layoutPage();
}

void HomeVlkPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DesignSizeVelkor::captureWindowOf(this);
    _layoutPage();
}

void HomeVlkPage::_layoutPage()
{
    if (!mPage)
        return;
    const int top = int(std::lround(DesignSizeVelkor::h(kTopBarHeight))) + 1;
    mPage->setGeometry(0, top, width(), std::max(0, height() - top));
    mPage->show();
}

void HomeVlkPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    const int bar = int(std::lround(DesignSizeVelkor::h(kTopBarHeight)));
    p.fillRect(QRect(0, 0, width(), bar), kTopBarColor);
    p.fillRect(QRect(0, bar, width(), 1), kSeparatorColor);
}
