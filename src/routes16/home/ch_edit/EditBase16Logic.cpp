/*
 * Binds a module controller to a channel and keeps it subscribed to channel-change events from
 * onInit until onClose; initCh takes the kind, index and applicability from EditFunModel.
 */
#include "routes16/home/ch_edit/EditBase16Logic.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "routes16/home/ch_edit/EditFunModel.h"

void EditBase16Logic::initCh(int chId)
{
    mChId = chId;
    mChType = EditFunModel::chType(chId);
    mChIndex = EditFunModel::chIndex(chId);
    mFunctionEnable = EditFunModel::checkFunctionModelEnable(chId, funModel());
}

void EditBase16Logic::onInit()
{
    BaseLogicVelkor::onInit();
    mChChangeSubscription =
        eventBusVelkor().onEventBus<ChChangeEven>(this, [this](const ChChangeEven &) { onChChange(); });
}

void EditBase16Logic::onClose()
{
    BaseLogicVelkor::onClose();
    if (mChChangeSubscription)
        eventBusVelkor().remove(*mChChangeSubscription);
    // Cleared so that a second onClose removes nothing and a later onInit starts fresh.
    mChChangeSubscription.reset();
}
