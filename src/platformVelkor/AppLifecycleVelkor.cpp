/*
 * Turns the events of one watched main window into pause/resume, metrics and locale signals.
 * watch() installs this object as an event filter on the window and, once per process, hooks the
 * application's activation. eventFilter sends show, hide and state changes to _evaluate, resizes
 * and screen moves to metricsChanged, and locale events to checkLocale. The locale is read through
 * a replaceable source and compared with the last value seen.
 */
#include "platformVelkor/AppLifecycleVelkor.h"

#include <QGuiApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>
#include <QScreen>
#include <QWindow>

AppLifecycleVelkor::AppLifecycleVelkor(QObject *parent)
    : QObject(parent), mLocaleSource([] { return QLocale::system().name(); })
{
    // This sets the baseline at construction, so checkLocale reports only later changes.
    mLocale = mLocaleSource();
}

AppLifecycleVelkor &AppLifecycleVelkor::instance()
{
    static auto *lifecycle = new AppLifecycleVelkor;
    return *lifecycle;
}

void AppLifecycleVelkor::watch(QWidget *mainWindow)
{
    // Dropping the filter from the previous window keeps its events from moving the state.
    if (mWindow)
        mWindow->removeEventFilter(this);
    mWindow = mainWindow;
    mShownOnce = false;
    mState = State::Resumed;
    if (mWindow) {
        mWindow->installEventFilter(this);
        // A window that is already visible counts as shown, so hiding it pauses at once. One not
        // yet shown cannot pause.
        mShownOnce = mWindow->isVisible();
    }
    // The system locale may have been changed while the application was in the background.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // The flag keeps repeated watch() calls from connecting twice. A non-GUI application gives
    // null here and is not hooked.
    if (app && !mFollowsApp) {
        mFollowsApp = true;
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive)
                checkLocale();
        });
    }
}

void AppLifecycleVelkor::setLocaleSource(std::function<QString()> source)
{
    mLocaleSource = std::move(source);
    // Reading at once makes the new source the baseline, so the switch itself is not reported.
    mLocale = mLocaleSource();
}

void AppLifecycleVelkor::checkLocale()
{
    const QString now = mLocaleSource();
    if (now == mLocale)
        return;
    mLocale = now;
    emit localeChanged(now);
}

bool AppLifecycleVelkor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mWindow) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            _evaluate();
            break;
        case QEvent::Resize:
            emit metricsChanged();
            break;
        case QEvent::LocaleChange:
            checkLocale();
            break;
        case QEvent::WinIdChange:
            if (QWindow *w = mWindow->windowHandle())
                connect(w, &QWindow::screenChanged, this, &AppLifecycleVelkor::metricsChanged, Qt::UniqueConnection);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AppLifecycleVelkor::_evaluate()
{
    if (!mWindow)
        return;
    // A window that is visible but minimised counts as hidden.
    const bool shown = mWindow->isVisible() && !(mWindow->windowState() & Qt::WindowMinimized);
    if (shown)
        mShownOnce = true;
    // Before the window was first shown there is nothing to pause.
    if (!mShownOnce)
        return;
    const State next = shown ? State::Resumed : State::Paused;
    // Only a real change emits, so repeated Show events stay silent.
    if (next == mState)
        return;
    mState = next;
    emit stateChanged(next);
}
