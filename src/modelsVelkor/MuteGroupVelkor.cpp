/*
 * Reads and writes one mute group's membership byte per channel through the shared channel-switch
 * lookup; an id that maps to no field is logged and nothing is stored.
 */
#include "modelsVelkor/MuteGroupVelkor.h"

#include "utilsVelkor/LogUtils16.h"

int MuteGroupVelkor::getMuteGroupState(int chId) const
{
    return _stateOf(chId);
}

void MuteGroupVelkor::setValueByChId(int chId, int value)
{
    if (!_store(chId, value))
        LogUtils16::e(QStringLiteral("MuteGroupVelkor: channel %1 cannot join a mute group").arg(chId));
}
