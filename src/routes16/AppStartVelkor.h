#pragma once

#include <QObject>
#include <memory>

class AppWindowVelkor;

// Start-up: the window, the process-wide singletons, the locale, the theme and the first route,
// in this order. Nothing here touches the network.
class AppStartVelkor : public QObject
{
    Q_OBJECT
public:
    AppStartVelkor();
    ~AppStartVelkor() override;

    void run();
    AppWindowVelkor *window() const { return mWindow.get(); }

    // Creates the process-wide singletons if they do not exist yet, in their fixed order.
    static void ensureSingletons();

private:
    void _onLocaleChanged(const QString &locale);
    void _retitle();
    void _connectLinkMessages();

    std::unique_ptr<AppWindowVelkor> mWindow;
};
