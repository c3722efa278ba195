#include "routes16/AppWindowVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "platformVelkor/OverlayViewVelkor.h"
#include "platformVelkor/WindowPlacementVelkor.h"

#include <QCursor>
#include <QEvent>
#include <QMetaObject>
#include <QVBoxLayout>

AppWindowVelkor::AppWindowVelkor(QWidget *parent) : QWidget(parent)
{
    // The window paints no background of its own: the routes are opaque and cover it.
    setAutoFillBackground(false);
    mNavigator = new NavigatorVelkor(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mNavigator);
    mOverlay = new OverlayViewVelkor(this);
    // Before the layout resizes the pages, so that they lay out with the new scale.
    installEventFilter(this);
    resize(kSize);
}

bool AppWindowVelkor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Resize)
        DesignSizeVelkor::setWindowSize(size());
    return QWidget::eventFilter(watched, event);
}

void AppWindowVelkor::startSetup()
{
    QMetaObject::invokeMethod(this, &AppWindowVelkor::_runSetup, Qt::QueuedConnection);
}

void AppWindowVelkor::_runSetup()
{
    // Runs one turn of the event loop after start-up, when the first route has been built.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
    resize(kSize);

    int primary = -1;
    const auto displays = WindowPlacementVelkor::systemDisplays(&primary);
    move(WindowPlacementVelkor::centredTopLeft(displays, primary, QCursor::pos(), kSize));

    setMinimumSize(kMinimumSize);
    show();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    mSetupDone = true;
    emit setupFinished();
}
