/*
 * Shows the plain background and, on the first show only, creates the application singletons and
 * starts a kDelayMs one-shot timer that opens the home route. Every show and resize records the
 * window size for DesignSizeVelkor.
 */
#include "routes16/splashVelkor/SplashVlkPage.h"

#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "platformVelkor/TimeSourceVelkor.h"
#include "routes16/AppRoutesVelkor.h"
#include "routes16/AppStartVelkor.h"

#include <QPainter>

SplashVlkPage::SplashVlkPage(QWidget *parent) : QWidget(parent) {}

void SplashVlkPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window size is captured before the mStarted check, so later shows still update the
    // design scale.
    DesignSizeVelkor::captureWindowOf(this);
    if (mStarted)
        return;
    // Once per application start: going back to the splash later leaves it there.
    mStarted = true;
    AppStartVelkor::ensureSingletons();
    TimeSourceVelkor::current().singleShot(kDelayMs, this, [this] { _openHome(); });
}

void SplashVlkPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DesignSizeVelkor::captureWindowOf(this);
}

void SplashVlkPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
}

void SplashVlkPage::_openHome()
{
    NavigatorVelkor *navigator = NavigatorVelkor::of(this);
    // Home is pushed only when a navigator is found and home is not already the current route, so
    // it is never stacked twice.
    if (navigator && navigator->currentRoute() != AppRoutesVelkor::kHome)
        navigator->pushNamed(AppRoutesVelkor::kHome);
}
