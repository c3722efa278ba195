#pragma once

#include "platformVelkor/AppLifecycleVelkor.h"
#include "platformVelkor/BaseLogicVelkor.h"
#include "platformVelkor/TimeSourceVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// Controller of the home frame: which of the nine pages shows, the link watchdog, the messages
// for link and scene events, pause and resume of the link, the mixer-variant toggle, the
// channel stepping of the top bar and the panel lock.
class Home16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 9;
    static constexpr int kConnectPage = 5;
    static constexpr int kSettingsPage = 4;
    static constexpr int kMainPage = 6;
    static constexpr int kLevelPage = 7;
    static constexpr int kScenesPage = 8;

    static constexpr int kHeartbeatMs = 200;
    // The link is dropped on the tick that takes the count past this.
    static constexpr int kHeartbeatLimit = 30;
    static constexpr int kSuccessMs = 2000;
    static constexpr int kLinkErrorMs = 4000;
    static constexpr int kToastMs = 2000;

    static constexpr int kLockModule = 30;
    static constexpr int kLockCodeModule = 40;
    static constexpr int kEngineeringLock = 255;

    static inline const QString updateAllUi = QStringLiteral("updateAllUi");
    static inline const QString updateLock = QStringLiteral("updateLock");
    static inline const QString updateTopIcon = QStringLiteral("updateTopIcon");
    static inline const QString updateTopScenes = QStringLiteral("updateTopScenes");
    static inline const QString updateTopLevel = QStringLiteral("updateTopLevel");

    Home16Logic();
    ~Home16Logic() override;

    void onReady() override;
    void onClose() override;
    // The frame shows meters, the scene list's name, the lock and its own icons, none of the
    // channels' state: a pushed module or a loaded state does not redraw the window.
    void onSceneData() override {}

    // --- Pages ---
    int pageIndex() const { return mPageIndex; }
    void clickPageIndexBt(int index);
    // A back request on the home route: true lets it through.
    bool onBackRequest();

    // --- Link ---
    void startHeartbeatTimer();
    void stopHeartbeatTimer();
    bool isHeartbeatRunning() const;
    // One watchdog tick at once, as if another 200 ms had passed without a frame.
    void heartbeatTick();
    bool isReconnecting() const { return mIsReconnect; }
    void didChangeAppLifecycleState(AppLifecycleVelkor::State state);
    void didChangeMetrics();

    // --- Top bar ---
    // Toggles the model byte between the two variants; only while no mixer is connected.
    void clickChangeMeetingSinging();
    void editChChange(bool next = true);
    QString getCurrentSceneName() const;
    bool getCurrentSceneState() const;
    QString getEditChTitle() const;

    // --- Panel lock ---
    bool getLockState() const;
    QString getLockTitleStr() const;
    QString getLockTypeStr() const;
    // A tap on the lock icon: asks for the code (except on the engineering lock).
    void clickLock(QWidget *context);
    // Unlocks when the text is the panel's own code or the master code; else "Password error".
    // The master code's answer comes later, from a worker thread.
    void checkUnlockCode(const QString &code);
    // How the code is asked for; the default opens the masked text input dialog.
    using CodePrompt = std::function<void(QWidget *context, std::function<void(const QString &)> done)>;
    static void setCodePrompt(CodePrompt prompt);

signals:
    // The page stack is to show this page now.
    void pageIndexChanged(int index);

private:
    void _onTcpState(bool isConnect, const QString &message);
    void _onSceneOperation(int operation);
    void _armHeartbeat();
    // Drops the link when the count has passed the limit; else waits for the next due tick.
    void _checkHeartbeat();

    int mPageIndex = kMainPage;
    bool mIsReconnect = false;
    TimeSourceVelkor::TimerId mHeartbeatTimer = 0;
    TimeSourceVelkor *mHeartbeatSource = nullptr;
    bool mWatching = false; // this watchdog runs the count's ticks
    std::vector<EventBusUtilsVelkor::Subscription> mSubscriptions;
    QMetaObject::Connection mLifecycleConnection;
    QMetaObject::Connection mMetricsConnection;
};
