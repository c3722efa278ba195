#pragma once

#include <QPointer>
#include <QWidget>

class Home16Logic;

// The level overview of the top bar: 34 live channel meters (HomeTopLevelPainter) with the
// level screen's page marker beneath. A tap opens the level-meter screen.
class HomeTopLevelVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<Home16Logic> mLogic;
    bool mPressed = false;
};
