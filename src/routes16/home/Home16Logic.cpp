/*
 * Controls the home frame over state shared through the data manager: the page shown, the channel
 * being edited, the connection flag, the model byte and the lock value. onReady subscribes to
 * lifecycle signals and bus events, and onClose removes exactly those subscriptions. The link
 * watchdog lets the data manager's no-reply count tick every kHeartbeatMs on the current time
 * source, and arms one single-shot wake-up for the tick that would pass kHeartbeatLimit. On that
 * wake-up, the link is dropped or the wake-up is armed again. Unlock codes are asked for through a
 * hook shared by the whole process; when the hook is empty, a masked dialog is used.
 */
#include "routes16/home/Home16Logic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "modelsVelkor/InfoSceneModel.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "modelsVelkor/even/BackMainEven.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/ChCopyAnswerEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/home/PanelMasterCodeVelkor.h"
#include "routes16/home/main/Main16Logic.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <algorithm>
#include <optional>

namespace {
// A function-local static, so every Home16Logic shares one prompt. An empty prompt selects
// openCodeDialog.
Home16Logic::CodePrompt &codePrompt()
{
    static Home16Logic::CodePrompt prompt;
    return prompt;
}

// A masked input limited to the panel code's length. The dialog deletes itself once it is closed.
void openCodeDialog(QWidget *context, std::function<void(const QString &)> done)
{
    InputTextVelkorDialogPage::Options options;
    options.mEnableMixLength = false;
    options.mMaxLength = PanelMasterCodeVelkor::kCodeLength;
    options.mObscureText = true;
    auto *dialog = new InputTextVelkorDialogPage(std::move(done), trVelkor(QStringLiteral("pleaseEnterPassStr")),
                                                 options, context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
} // namespace

Home16Logic::Home16Logic() = default;

// Stops the count's ticks and cancels any pending wake-up, so no timer calls back into a destroyed
// object.
Home16Logic::~Home16Logic() { stopHeartbeatTimer(); }

void Home16Logic::setCodePrompt(CodePrompt prompt) { codePrompt() = std::move(prompt); }

void Home16Logic::onReady()
{
    auto &lifecycle = AppLifecycleVelkor::instance();
    // The connection handles are kept so that onClose can undo just these two connections.
    mLifecycleConnection = connect(&lifecycle, &AppLifecycleVelkor::stateChanged, this,
                                   &Home16Logic::didChangeAppLifecycleState);
    mMetricsConnection = connect(&lifecycle, &AppLifecycleVelkor::metricsChanged, this, &Home16Logic::didChangeMetrics);

    auto &bus = eventBusVelkor();
    mSubscriptions.push_back(bus.onEventBus<TcpStateEvent>(
        this, [this](const TcpStateEvent &e) { _onTcpState(e.isConnect, e.msg); }));
    mSubscriptions.push_back(bus.onEventBus<BackMainEven>(this, [this](const BackMainEven &) {
        clickPageIndexBt(kMainPage);
    }));
    // This untyped handler sees every bus event and reacts only to ChChangeEven and types derived
    // from it.
    mSubscriptions.push_back(bus.onEventBus(this, [this](const BusEvent &e) {
        if (dynamic_cast<const ChChangeEven *>(&e))
            update({updateTopIcon, updateTopLevel});
    }));
    mSubscriptions.push_back(bus.onEventBus<InfoSceneModel>(
        this, [this](const InfoSceneModel &e) { _onSceneOperation(e.mOperation); }));
    // The copy screen's busy indicator ends with the mixer's answer, whichever screen shows then.
    mSubscriptions.push_back(bus.onEventBus<ChCopyAnswerEven>(this, [](const ChCopyAnswerEven &) {
        OverlayLogicVelkor::instance().showSuccess(trVelkor(QStringLiteral("chCopyCompleteStr")), kSuccessMs);
    }));
    mSubscriptions.push_back(
        bus.onEventBus<LevelModelVelkor>(this, [this](const LevelModelVelkor &) { update({updateTopLevel}); }));
    mSubscriptions.push_back(
        bus.onEventBus<SystemModelVelkor>(this, [this](const SystemModelVelkor &) { update({updateLock}); }));
}

void Home16Logic::onClose()
{
    // A running watchdog goes on: the link outlives the frame.
    for (auto sub : mSubscriptions)
        eventBusVelkor().remove(sub);
    mSubscriptions.clear();
    disconnect(mLifecycleConnection);
    disconnect(mMetricsConnection);
}

// --- Pages ---

void Home16Logic::clickPageIndexBt(int index)
{
    // Indices outside 0..8 are ignored without a redraw.
    if (index < 0 || index >= kPageCount)
        return;
    auto &data = velkorDataManger();
    // The main page's button with the channel editor open returns to the editor's layer page
    // instead of switching pages.
    if (index == kMainPage && data.mIsChEditShow) {
        // The editor is open inside the main page: close it and show the layer page it came from.
        Main16Logic *main = LogicRegistryVelkor::instance().findOrPut<Main16Logic>();
        main->clickPagePosition(data.mEditPageIndex);
        data.mIsChEditShow = false;
        update({updateTopIcon, updateTopLevel});
        return;
    }
    // A tap on the page already shown goes back to the main page. Example: on page 7, tapping 7
    // shows page 6. Tapping 6 on page 6 keeps page 6 and emits nothing.
    if (index == mPageIndex)
        index = kMainPage;
    const bool changed = index != mPageIndex;
    mPageIndex = index;
    data.mIsChEditShow = false;
    if (changed)
        emit pageIndexChanged(mPageIndex);
    update({updateTopIcon, updateTopLevel});
}

bool Home16Logic::onBackRequest()
{
    // Back passes through on the main and settings pages. Elsewhere it is swallowed, and the
    // BackMainEven handler turns it into a switch to the main page.
    if (mPageIndex == kMainPage || mPageIndex == kSettingsPage)
        return true;
    eventBusVelkor().emitNew<BackMainEven>();
    return false;
}

// --- Link ---

void Home16Logic::_onTcpState(bool isConnect, const QString &message)
{
    auto &overlay = OverlayLogicVelkor::instance();
    // After a resume, the reconnect is silent: mIsReconnect suppresses the success message once,
    // and then it is cleared on either outcome.
    if (isConnect) {
        if (!mIsReconnect)
            overlay.showSuccess(trVelkor(QStringLiteral("successStr")), kSuccessMs);
        startHeartbeatTimer();
    } else {
        overlay.showError(message, kLinkErrorMs);
        stopHeartbeatTimer();
    }
    mIsReconnect = false;
    velkorDataManger().mIsConnect = isConnect;
    update({updateTopIcon, updateTopScenes, updateLock});
}

// Operation codes 3 and 5, and any code not listed, show no message but still redraw the top bar.
void Home16Logic::_onSceneOperation(int operation)
{
    QString key;
    switch (operation) {
    case 0:
        key = QStringLiteral("sceneSaveCompleteStr");
        break;
    case 1:
        key = QStringLiteral("sceneLoadCompleteStr");
        break;
    case 2:
        key = QStringLiteral("deleteCompleteStr");
        break;
    case 4:
        key = QStringLiteral("newSuccessfulStr");
        break;
    case 6:
        key = QStringLiteral("sceneCopyCompleteStr");
        break;
    default:
        break;
    }
    if (!key.isEmpty())
        OverlayLogicVelkor::instance().showSuccess(trVelkor(key), kSuccessMs);
    update({updateTopIcon, updateTopScenes});
}

// Stopping first means a second start never leaves two wake-ups or two tick runs behind.
void Home16Logic::startHeartbeatTimer()
{
    stopHeartbeatTimer();
    TimeSourceVelkor *source = &TimeSourceVelkor::current();
    mHeartbeatSource = source;
    // The count runs on the watchdog's clock; a clock a test has swapped out since may be gone.
    velkorDataManger().mNoReplyCount.startTicks(
        [source]() -> std::optional<qint64> {
            if (source != &TimeSourceVelkor::current())
                return std::nullopt;
            return source->now();
        },
        kHeartbeatMs);
    // This instance now owns the count's ticks, so only its own stop ends them.
    mWatching = true;
    _armHeartbeat();
}

void Home16Logic::_armHeartbeat()
{
    // One wake-up at the tick that would take the count past the limit; a frame received
    // meanwhile moves that tick, and the wake-up then only sets the next one.
    const std::optional<qint64> due = velkorDataManger().mNoReplyCount.dueAt(kHeartbeatLimit + 1);
    // There is no wake-up when the count is not ticking or the time source has been replaced.
    if (!due || mHeartbeatSource != &TimeSourceVelkor::current())
        return;
    // The delay is at least 1 ms. Example: due 6400 and now 6350 gives 50 ms; a due time already
    // past gives 1 ms.
    mHeartbeatTimer = mHeartbeatSource->singleShot(int(std::max<qint64>(1, *due - mHeartbeatSource->now())), this,
                                                   [this] {
                                                       // The timer id is cleared before the check, so
                                                       // _checkHeartbeat sees nothing pending and can arm
                                                       // the next wake-up.
                                                       mHeartbeatTimer = 0;
                                                       _checkHeartbeat();
                                                   });
}

void Home16Logic::_checkHeartbeat()
{
    // Example: a count of 30 only arms the wake-up again, while 31 drops the link.
    const int count = velkorDataManger().mNoReplyCount;
    if (count <= kHeartbeatLimit) {
        if (mWatching && !mHeartbeatTimer)
            _armHeartbeat();
        return;
    }
    LogUtils16::w(QStringLiteral("no frame from the mixer for ") + QString::number(count)
                  + QStringLiteral(" watchdog ticks"));
    stopHeartbeatTimer();
    SocketVelkorManger::instance().closeVlkSocket(trVelkor(QStringLiteral("disconnectStr")), false);
}

void Home16Logic::stopHeartbeatTimer()
{
    // A source a test has swapped out since may be gone; its timers die with it.
    if (mHeartbeatTimer && mHeartbeatSource == &TimeSourceVelkor::current())
        mHeartbeatSource->stop(mHeartbeatTimer);
    // The count's ticks are stopped only if this watchdog started them.
    if (mWatching)
        velkorDataManger().mNoReplyCount.stopTicks();
    mWatching = false;
    mHeartbeatTimer = 0;
    mHeartbeatSource = nullptr;
}

bool Home16Logic::isHeartbeatRunning() const
{
    // Running means a pending wake-up on the current source. Between a wake-up and its re-arming,
    // this reads false.
    return mHeartbeatTimer && mHeartbeatSource == &TimeSourceVelkor::current()
           && mHeartbeatSource->isActive(mHeartbeatTimer);
}

void Home16Logic::heartbeatTick()
{
    auto &count = velkorDataManger().mNoReplyCount;
    // Example: a count of 30 becomes 31, and the check below then drops the link.
    count = int(count) + 1;
    // The tick moved the limit a tick closer: the wake-up moves with it.
    if (mHeartbeatTimer && mHeartbeatSource == &TimeSourceVelkor::current()) {
        mHeartbeatSource->stop(mHeartbeatTimer);
        mHeartbeatTimer = 0;
    }
    _checkHeartbeat();
}

void Home16Logic::didChangeAppLifecycleState(AppLifecycleVelkor::State state)
{
    auto &data = velkorDataManger();
    auto &link = SocketVelkorManger::instance();
    // Any state other than Paused is handled as a resume.
    if (state == AppLifecycleVelkor::State::Paused) {
        if (!data.mIsConnect)
            return;
        // Pausing while connected marks a reconnect, closes the link with no message and stops the
        // watchdog.
        mIsReconnect = true;
        link.closeVlkSocket(QString(), true);
        stopHeartbeatTimer();
        return;
    }
    // A resume reconnects only when the data still says connected, a pause marked a reconnect, and
    // a device is known.
    if (data.mIsConnect && mIsReconnect && link.device())
        link.connectSocketByDevice(*link.device());
}

void Home16Logic::didChangeMetrics() { update({updateAllUi}); }

// --- Top bar ---

void Home16Logic::clickChangeMeetingSinging()
{
    auto &data = velkorDataManger();
    // While a mixer is connected its own model byte holds.
    if (data.mIsConnect)
        return;
    auto &overlay = OverlayLogicVelkor::instance();
    // Conference becomes performance. Any other model byte becomes conference.
    if (data.mDeviceId == DataMangerVelkor::kConferenceModel) {
        data.mDeviceId = DataMangerVelkor::kPerformanceModel;
        overlay.showToast(trVelkor(QStringLiteral("changePerformanceStr")), kToastMs);
    } else {
        data.mDeviceId = DataMangerVelkor::kConferenceModel;
        overlay.showToast(trVelkor(QStringLiteral("changeConferenceStr")), kToastMs);
    }
    // After the switch, the main page is shown and SceneDataEvent tells listeners to reload for
    // the new model.
    clickPageIndexBt(kMainPage);
    eventBusVelkor().emitNew<SceneDataEvent>();
}

void Home16Logic::editChChange(bool next)
{
    auto &data = velkorDataManger();
    const int page = data.mEditPageIndex;
    // Nothing happens without a valid edit page.
    if (page < 0 || page >= DataMangerVelkor::LAYER_PAGES)
        return;
    const int slotCount = DataMangerVelkor::LAYER_SLOTS;
    // Wraps around: stepping forward from the last slot gives 0, and stepping back from 0 gives
    // the last slot.
    auto step = [&](int p) {
        p += next ? 1 : -1;
        if (p >= slotCount)
            return 0;
        if (p < 0)
            return slotCount - 1;
        return p;
    };
    int pos = data.mEditPosition;
    // An invalid position starts just outside the range, so the first step lands on slot 0 going
    // forward and on the last slot going back.
    if (pos < 0 || pos >= slotCount)
        pos = next ? -1 : slotCount;
    // At most one full round: a page emptied by the mixer while editing leaves everything as it is.
    for (int tries = 0; tries < slotCount; ++tries) {
        pos = step(pos);
        const int ch = data.getBaseChIdByPageIndex(page, pos);
        // Empty slots are skipped. The first occupied slot becomes both the edited channel and the
        // selected channel.
        if (ch == DataMangerVelkor::EMPTY_SLOT)
            continue;
        data.mEditPosition = pos;
        data.mEditChId = ch;
        data.mSelectChId = ch;
        update({updateTopLevel});
        eventBusVelkor().emitNew<ChChangeEven>(true);
        return;
    }
}

QString Home16Logic::getCurrentSceneName() const { return velkorDataManger().mSceneModel.getCurrentNameStr(); }

// Only a state value of 1 counts as true.
bool Home16Logic::getCurrentSceneState() const { return velkorDataManger().mSceneModel.mCurrentState == 1; }

QString Home16Logic::getEditChTitle() const
{
    const QStringList titles = ChTitleVelkor::UI_CH_TITLE();
    const int ch = velkorDataManger().mEditChId;
    // An edit channel outside the title list gives an empty title.
    return ch >= 0 && ch < titles.size() ? titles.at(ch) : QString();
}

// --- Panel lock ---

bool Home16Logic::getLockState() const { return velkorDataManger().mSystemModel.getValue(kLockModule) != 0; }

// The engineering lock has its own title. Every other value, including 0 (unlocked), uses the
// unlock text.
QString Home16Logic::getLockTitleStr() const
{
    const int type = velkorDataManger().mSystemModel.getValue(kLockModule);
    return trVelkor(type == kEngineeringLock ? QStringLiteral("engineeringLockStr") : QStringLiteral("unlockInfoStr"));
}

QString Home16Logic::getLockTypeStr() const
{
    // Lock values 1, 2 and 255 have names. Any other value gives an empty string.
    switch (velkorDataManger().mSystemModel.getValue(kLockModule)) {
    case 1:
        return trVelkor(QStringLiteral("firstLockStr"));
    case 2:
        return trVelkor(QStringLiteral("secondLockStr"));
    case kEngineeringLock:
        return trVelkor(QStringLiteral("engineeringLockStr"));
    default:
        return QString();
    }
}

void Home16Logic::clickLock(QWidget *context)
{
    // No code prompt is shown for the engineering lock.
    if (velkorDataManger().mSystemModel.getValue(kLockModule) == kEngineeringLock)
        return;
    // A code entered after this object is gone is dropped instead of calling into freed memory.
    QPointer<Home16Logic> self(this);
    auto done = [self](const QString &code) {
        if (self)
            self->checkUnlockCode(code);
    };
    if (codePrompt())
        codePrompt()(context, std::move(done));
    else
        openCodeDialog(context, std::move(done));
}

void Home16Logic::checkUnlockCode(const QString &code)
{
    // The panel's own code is the lock-code module's bytes read as UTF-8, or empty.
    const QString panelCode =
        HexUtils16::utf82StringOrEmpty(velkorDataManger().mSystemModel.getSystemDataByModule(kLockCodeModule));
    PanelMasterCodeVelkor::checkUnlock(code, panelCode, this, [this](bool unlocked) {
        if (!unlocked) {
            OverlayLogicVelkor::instance().showToast(trVelkor(QStringLiteral("passwordErrorStr")), kToastMs,
                                                     OverlayLogicVelkor::Position::Top);
            return;
        }
        // Writes a single zero byte to the lock module, which getLockState then reads as unlocked.
        velkorDataManger().mSystemModel.setSystemDataByModule(kLockModule, QByteArray(1, '\0'), true);
        update({updateLock});
    });
}
