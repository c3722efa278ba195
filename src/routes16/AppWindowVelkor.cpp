#include "routes16/AppWindowVelkor.h"

#include "constansVelkore/VelkorKColor.h"

AppWindowVelkor::AppWindowVelkor(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(1280, 720);
    resize(1280, 720);
    QPalette p = palette();
    p.setColor(QPalette::Window, VelkorKColor::funBgColor());
    setPalette(p);
    setAutoFillBackground(true);
}
