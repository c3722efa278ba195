/*
 * Puts the process-wide link and data manager back to their defaults when a harness is built and
 * again when it is destroyed, and records the link's connection states, level events and messages
 * for tests to inspect. Waiting spins the Qt event loop until a predicate holds or a deadline
 * passes, while drain only runs a few passes of pending work. connectAndWait combines the two: it
 * starts a connection and waits for the first recorded state.
 */
#include "LinkHarness.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {
void resetLink()
{
    // Closes the socket, clears any injected clock and restores the default interval, timeouts and
    // a zero refusal-info delay, then marks the data manager as a disconnected conference model
    // with no missed replies, so no test inherits another's state.
    auto &link = SocketVelkorManger::instance();
    link.closeVlkSocket(QString(), false);
    link.setClock(nullptr);
    link.setSendIntervalMs(SocketVelkorManger::kSendIntervalMs);
    link.setTimeouts(SocketVelkorManger::kConnectTimeoutMs, SocketVelkorManger::kStartupTimeoutMs,
                     SocketVelkorManger::kAnswerTimeoutMs);
    link.setRefusalInfoDelayMs(0);
    auto &data = velkorDataManger();
    data.mDeviceId = DataMangerVelkor::kConferenceModel;
    data.mIsConnect = false;
    data.mNoReplyCount = 0;
}
} // namespace

LinkHarness::LinkHarness() : mLogWasEnabled(LogUtils16::enabled())
{
    // Frame dumps of whole states drown a failure report; one test turns them on.
    LogUtils16::setEnabled(false);
    resetLink();
    // Runs the events the reset queued before the handlers below are attached, so they reach none
    // of them.
    drain();
    eventBusVelkor().onEventBus<TcpStateEvent>(this, [this](const TcpStateEvent &e) {
        tcpStates.append({e.isConnect, e.msg});
    });
    eventBusVelkor().onEventBus<LevelModelVelkor>(this, [this](const LevelModelVelkor &) { ++levelEvents; });
    connect(&link(), &SocketVelkorManger::messageRequested, this,
            [this](SocketVelkorManger::MessageKind kind, const QString &text, int) { messages.append({kind, text}); });
}

LinkHarness::~LinkHarness()
{
    resetLink();
    drain();
    // Logging comes back only after the reset and drain, so their output stays quiet.
    LogUtils16::setEnabled(mLogWasEnabled);
}

void LinkHarness::connectTo(const MixerEmulator &mixer)
{
    link().connectSocketByDevice({QStringLiteral("127.0.0.1"), QStringLiteral("emulator"), mixer.port()});
}

bool LinkHarness::connectAndWait(const MixerEmulator &mixer, int timeoutMs)
{
    connectTo(mixer);
    // Waiting ends at the first recorded state; the result is whether the latest one is a
    // connection.
    return waitFor([this] { return !tcpStates.isEmpty(); }, timeoutMs) && tcpStates.last().isConnect;
}

bool LinkHarness::waitFor(const std::function<bool()> &pred, int timeoutMs)
{
    // Block on the event loop itself (not in fixed sleeps), so each network round trip costs
    // only its own time; the ticker bounds a wait that no event would end.
    const QDeadlineTimer deadline(timeoutMs);
    QTimer ticker;
    ticker.start(10);
    while (!pred()) {
        // One more check at expiry counts a condition that became true during the last pass.
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Deferred deletes are sent explicitly so objects released with deleteLater are destroyed
        // during the wait and not left for later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void LinkHarness::drain()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void LinkHarness::useManualClock()
{
    // The link reads mNow through this lambda, so advance() moves its time; resetLink clears the
    // clock before the harness is gone.
    link().setClock([this] { return mNow; });
}
