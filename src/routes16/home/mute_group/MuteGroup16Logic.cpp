/*
 * Reads six mute-group switches from the system model and toggles them one at a time. A single
 * subscription refreshes the updateMuteGroup region on any system-model or TcpStateEvent event,
 * and each local flip also requests that refresh right after sending.
 */
#include "routes16/home/mute_group/MuteGroup16Logic.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

void MuteGroup16Logic::onReady()
{
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        if (dynamic_cast<const SystemModelVelkor *>(&e) || dynamic_cast<const TcpStateEvent *>(&e))
            update({updateMuteGroup});
    });
}

void MuteGroup16Logic::onClose()
{
    if (mSubscription)
        eventBusVelkor().remove(*mSubscription);
    mSubscription.reset();
}

bool MuteGroup16Logic::getSwitchState(int k) const
{
    if (k < 0 || k >= kGroupCount)
        return false;
    // Switch k is read from module MuteGroup1 + k, so the six switch modules are addressed as
    // consecutive numbers.
    return velkorDataManger().mSystemModel.getValue(SystemModelVelkor::MuteGroup1 + k) == 1;
}

void MuteGroup16Logic::clickSwitch(int k)
{
    if (k < 0 || k >= kGroupCount)
        return;
    auto &dm = velkorDataManger();
    const int module = SystemModelVelkor::MuteGroup1 + k;
    // Toggles from the stored value, so any value other than 1 becomes 1.
    const bool on = !getSwitchState(k);
    // Storing a switch of the held block applies the group to the channel mutes.
    dm.mSystemModel.setSystemDataByModule(module, QByteArray(1, char(on ? 1 : 0)));
    // Stored first and then sent, so the sent module carries the new value.
    dm.mMessagePack.sendVlkSystemData(module);
    update({updateMuteGroup});
}

void MuteGroup16Logic::clickCloseBt()
{
    PopupCloseVelkor::clickCloseBt();
}
