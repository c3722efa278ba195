/*
 * Reads and writes the conference rack's state in the data manager's per-bus conference list,
 * indexed by bus().
 */
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetLogic.h"

#include "velkorManger/DataMangerVelkor.h"

int MeetingEditFxSetLogic::effectCount() const
{
    return EffectMeetingModel::TypeCount;
}

bool MeetingEditFxSetLogic::getModeTypeSwitch(int i) const
{
    // A negative bus() reads as off, and the name below reads as empty, instead of indexing the
    // list.
    return bus() >= 0 && velkorDataManger().mEffectMeetingList[std::size_t(bus())].getSwitchByType(i) == 1;
}

QString MeetingEditFxSetLogic::getCurrentEffName() const
{
    return bus() >= 0 ? velkorDataManger().mEffectMeetingList[std::size_t(bus())].getLibNameStr() : QString();
}

void MeetingEditFxSetLogic::_writeSwitch(int i, int value)
{
    velkorDataManger().mEffectMeetingList[std::size_t(bus())].setSwitchByType(i, value);
}
