#pragma once

#include "routes16/home/HomeTopTapAreaVelkor.h"

// The level overview of the top bar: 34 live channel meters (HomeTopLevelPainter) with the
// level screen's page marker beneath. A tap opens the level-meter screen.
class HomeTopLevelVelkor : public HomeTopTapAreaVelkor
{
    Q_OBJECT
public:
    explicit HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
