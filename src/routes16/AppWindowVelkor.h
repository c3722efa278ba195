#pragma once

#include <QSize>
#include <QWidget>

class NavigatorVelkor;
class OverlayViewVelkor;

// The application's one top-level window: the route stack, with the busy and message overlay
// above every route.
class AppWindowVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kSize{1280, 720};
    static constexpr QSize kMinimumSize{1280, 720};

    explicit AppWindowVelkor(QWidget *parent = nullptr);

    NavigatorVelkor *navigator() const { return mNavigator; }
    OverlayViewVelkor *overlayView() const { return mOverlay; }

    // Starts the window set-up on the event loop and returns at once: normal title bar, no
    // full-screen, maximised or minimised state, 1280 × 720 centred on the display under the
    // pointer, the minimum size, then shown and focused.
    void startSetup();
    bool setupDone() const { return mSetupDone; }

signals:
    void setupFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _runSetup();

    NavigatorVelkor *mNavigator = nullptr;
    OverlayViewVelkor *mOverlay = nullptr;
    bool mSetupDone = false;
};
