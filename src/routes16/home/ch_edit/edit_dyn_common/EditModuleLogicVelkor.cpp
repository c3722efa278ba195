/*
 * Shared logic of the label, dynamics and delay editors, layered on the editor base. The ready
 * hook runs the base hook and then subscribes to the event bus. The close hook runs the base close
 * and then removes that subscription, so bus events redraw only between the two. Every handled
 * event ends in onMixerChange, which subclasses may override. Commits go through linkAndSend and
 * then a whole redraw, and meter bytes become signed levels and meter positions.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditModuleLogicVelkor.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/BaseLibModel.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "velkorManger/DataMangerVelkor.h"

void EditModuleLogicVelkor::onReady()
{
    EditBase16Logic::onReady();
    // The subscription is kept so onClose can remove it. mFollowsMeters, fixed at construction,
    // decides whether level events are handled at all.
    mEventSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        // A library list changed: the preset name shown may have been renamed or deleted.
        if (dynamic_cast<const TcpStateEvent *>(&e) || dynamic_cast<const BaseLibModel *>(&e))
            onMixerChange(false);
        else if (mFollowsMeters && dynamic_cast<const LevelModelVelkor *>(&e))
            onMixerChange(true);
    });
}

void EditModuleLogicVelkor::onClose()
{
    EditBase16Logic::onClose();
    // Guarded, and reset afterwards, so a close without a ready or a second close removes nothing.
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
    mEventSubscription.reset();
}

void EditModuleLogicVelkor::onMixerChange(bool meterFrame)
{
    if (meterFrame)
        update({meterId});
    else
        update();
}

int EditModuleLogicVelkor::signedLevel(int levelByte)
{
    // Keeps only the low byte and reads it as a signed 8-bit number: 0xFA (250) gives -6, 0x05
    // gives 5, and 0x1FA also gives -6.
    return qint8(quint8(levelByte & 0xFF));
}

double EditModuleLogicVelkor::meterPro(int levelByte)
{
    // The +24 offset matches dB = byte + 24: byte 0xE8 is -24 and passes 0, byte 0xFA passes 18.
    return DataMangerVelkor::calculateValueToLevelVelkor(signedLevel(levelByte) + 24);
}

void EditModuleLogicVelkor::linkAndSend(int module)
{
    // A module that does not apply to the bound channel sends nothing.
    if (!mFunctionEnable)
        return;
    DataMangerVelkor &dm = velkorDataManger();
    dm.checkChLink(mChId);
    dm.mMessagePack.sendSceneData(0, module, mChId);
}

void EditModuleLogicVelkor::commitBlock(int module)
{
    linkAndSend(module);
    update();
}

void EditModuleLogicVelkor::fireLeftBarChange()
{
    eventBusVelkor().emitNew<LeftBarChangeEven>();
}

int EditModuleLogicVelkor::_presetPosition(int row) const
{
    const auto &table = velkorDataManger().mLibIndexList;
    // A row outside the table or a channel outside CH_COUNT gives -1, which presetName turns into
    // an empty name.
    if (row < 0 || row >= int(table.size()) || mChId < 0 || mChId >= DataMangerVelkor::CH_COUNT)
        return -1;
    const int v = table[std::size_t(row)][std::size_t(mChId)];
    // 255 in the table marks no current preset.
    return v == 255 ? -1 : v;
}
