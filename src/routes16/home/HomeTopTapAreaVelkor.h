#pragma once

#include <QPointer>
#include <QWidget>

class Home16Logic;

// A painted area of the top bar that opens one page of the home frame when tapped (a press and
// a release inside it).
class HomeTopTapAreaVelkor : public QWidget
{
    Q_OBJECT
public:
    HomeTopTapAreaVelkor(Home16Logic *logic, int page, QWidget *parent = nullptr);

protected:
    Home16Logic *logic() const { return mLogic; }
    // Whether the page this area opens is the one shown (its marker is drawn then).
    bool isPageShown() const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<Home16Logic> mLogic;
    int mPage;
    bool mPressed = false;
};
