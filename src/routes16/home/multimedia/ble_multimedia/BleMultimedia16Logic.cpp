/*
 * Controls the Bluetooth tab by reading the Bluetooth player block, the system model and the meter
 * levels from the shared data manager, and by writing single-byte module values back. onReady
 * subscribes to the event bus: connection and block events refresh both regions, and level events
 * refresh the meter region. onClose removes both subscriptions. Each click handler first checks
 * the sound-card block, then sends its value and requests an info redraw.
 */
#include "routes16/home/multimedia/ble_multimedia/BleMultimedia16Logic.h"

#include "modelsVelkor/BlePlayerModelVelkor.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "routes16/home/multimedia/MultimediaSourcesVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {
const QString kInfo = QStringLiteral("updateBleInfo");
const QString kPlay = QStringLiteral("updateBlePlay");

BlePlayerModelVelkor &block() { return velkorDataManger().mBlePlayerModel; }
} // namespace

void BleMultimedia16Logic::onReady()
{
    auto &bus = eventBusVelkor();
    // TCP state events and Bluetooth block events redraw the info and meter regions together.
    mAllSub = bus.onEventBus(this, [this](const BusEvent &e) {
        if (dynamic_cast<const TcpStateEvent *>(&e) || dynamic_cast<const BlePlayerModelVelkor *>(&e))
            update({kInfo, kPlay});
    });
    mLevelSub = bus.onEventBus<LevelModelVelkor>(this, [this](const LevelModelVelkor &) { update({kPlay}); });
}

void BleMultimedia16Logic::onClose()
{
    // Both optionals are reset after removal, so a second onClose, or one without an earlier
    // onReady, removes nothing.
    for (auto *sub : {&mAllSub, &mLevelSub}) {
        if (*sub)
            eventBusVelkor().remove(**sub);
        sub->reset();
    }
}

bool BleMultimedia16Logic::getEnableSoundCard() const
{
    const auto &d = velkorDataManger();
    return d.getDeviceIsMeet() && d.mSystemModel.getValue(SystemModelVelkor::SoundCardMode) == 0;
}

QString BleMultimedia16Logic::getBleName() const { return block().getText(BlePlayerModelVelkor::DeviceName); }

bool BleMultimedia16Logic::getBleState() const { return block().getValue(BlePlayerModelVelkor::Connection) == 1; }

QString BleMultimedia16Logic::getPlayAnPauseImage() const
{
    return MultimediaSourcesVelkor::playPauseImage(block().getValue(BlePlayerModelVelkor::PlayState));
}

double BleMultimedia16Logic::getBleLevelPro(bool left) const
{
    return velkorDataManger().getPlayerLevelPro(left ? kSourceLeft : kSourceRight);
}

QString BleMultimedia16Logic::getBleLRStr(bool right) const
{
    return MultimediaSourcesVelkor::inputsOnSource(right ? kSourceRight : kSourceLeft);
}

void BleMultimedia16Logic::_send(int module, int value)
{
    // Only the low 8 bits of value reach the block.
    block().setSystemDataByModule(module, QByteArray(1, char(value)), true);
}

void BleMultimedia16Logic::clickPlayAndPause()
{
    if (getEnableSoundCard())
        return;
    // Toggles the state: a stored play state of 1 sends 0, and any other state sends 1.
    _send(BlePlayerModelVelkor::PlayState, block().getValue(BlePlayerModelVelkor::PlayState) == 1 ? 0 : 1);
    update({kInfo});
}

void BleMultimedia16Logic::clickUpper()
{
    if (getEnableSoundCard())
        return;
    _send(BlePlayerModelVelkor::Previous, 0);
    update({kInfo});
}

void BleMultimedia16Logic::clickNext()
{
    if (getEnableSoundCard())
        return;
    _send(BlePlayerModelVelkor::Next, 0);
    update({kInfo});
}

void BleMultimedia16Logic::clickBleState()
{
    if (getEnableSoundCard())
        return;
    // The state button can only disconnect. When not connected, nothing is sent, but the info
    // region still redraws.
    if (getBleState())
        _send(BlePlayerModelVelkor::Connection, 0);
    update({kInfo});
}
