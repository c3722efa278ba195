#include "routes16/home/ch_edit/edit_fx_set/EditFxSetLogic.h"

#include "velkorManger/DataMangerVelkor.h"

int EditFxSetLogic::effectCount() const
{
    return EffectModelVelkor::TypeCount;
}

bool EditFxSetLogic::getModeTypeSwitch(int i) const
{
    return bus() >= 0 && velkorDataManger().mEffectList[std::size_t(bus())].getSwitchByType(i) == 1;
}

QString EditFxSetLogic::getCurrentEffName() const
{
    return bus() >= 0 ? velkorDataManger().mEffectList[std::size_t(bus())].getLibNameStr() : QString();
}

void EditFxSetLogic::_writeSwitch(int i, int value)
{
    // The block switches the flanger off when the chorus goes on, and the other way round.
    velkorDataManger().mEffectList[std::size_t(bus())].setSwitchByType(i, value);
}
