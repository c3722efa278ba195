#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/splashVelkor/Splash16Logic.h"

#include <QWidget>

// The first route: the plain page background for half a second, then the home frame.
class SplashVlkPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDelayMs = 500;

    explicit SplashVlkPage(QWidget *parent = nullptr);
    bool timerStarted() const { return mStarted; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _openHome();

    LogicBindingVelkor<Splash16Logic> mLogic;
    bool mStarted = false;
};
