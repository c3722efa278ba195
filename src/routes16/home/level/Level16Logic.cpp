/*
 * Answers the level meter screen by reading channel levels and monitor states from the data
 * manager at each call, and flips the input or output monitor between PFL and AFL. onReady
 * subscribes to the event bus and onClose removes that subscription. A level-model event refreshes
 * only the levelId region, and a TCP state event refreshes the whole screen.
 */
#include "routes16/home/level/Level16Logic.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

void Level16Logic::onReady()
{
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        // A pushed PFL/AFL value shows with the next meter frame; nothing else concerns this screen.
        if (dynamic_cast<const LevelModelVelkor *>(&e))
            update({levelId});
        else if (dynamic_cast<const TcpStateEvent *>(&e))
            update();
    });
}

void Level16Logic::onClose()
{
    if (mSubscription)
        eventBusVelkor().remove(*mSubscription);
    mSubscription.reset();
}

double Level16Logic::getInputLevel(int ch) const
{
    return velkorDataManger().getChLevelByChId(ch);
}

double Level16Logic::getFxLevelPro(int index) const
{
    // FX buses sit at channel ids 22 and 23, so index 1 reads id 23. Any other index gives 0
    // rather than some other channel's meter.
    if (index < 0 || index > 1)
        return 0;
    return velkorDataManger().getChLevelByChId(22 + index);
}

double Level16Logic::getStinLevel(int index, bool isLeft) const
{
    if (index < 0 || index > 2)
        return 0;
    // Pairs take ids 16..21 with the left side on the even id, so pair 2, right side, reads 16 + 4
    // + 1 = 21.
    return velkorDataManger().getChLevelByChId(16 + 2 * index + (isLeft ? 0 : 1));
}

bool Level16Logic::getInputState() const
{
    return velkorDataManger().mSystemModel.getValue(SystemModelVelkor::InputMonitor) == 1;
}

bool Level16Logic::getOutputState() const
{
    return velkorDataManger().mSystemModel.getValue(SystemModelVelkor::OutputMonitor) == 1;
}

void Level16Logic::clickInputState()
{
    _toggleMonitor(SystemModelVelkor::InputMonitor);
}

void Level16Logic::clickOutputState()
{
    _toggleMonitor(SystemModelVelkor::OutputMonitor);
}

void Level16Logic::_toggleMonitor(int module)
{
    auto &dm = velkorDataManger();
    // A stored 1 means AFL. The opposite state is written as one byte and sent for that module
    // before the screen refreshes.
    const bool afl = dm.mSystemModel.getValue(module) == 1;
    dm.mSystemModel.setSystemDataByModule(module, QByteArray(1, char(afl ? 0 : 1)));
    dm.mMessagePack.sendVlkSystemData(module);
    update();
}

void Level16Logic::clickCloseBt()
{
    PopupCloseVelkor::clickCloseBt();
}
