#include "modelsVelkor/MuteVelkor.h"

#include "utilsVelkor/LogUtils16.h"

int MuteVelkor::getMuteState(int chId) const
{
    return _stateOf(chId);
}

void MuteVelkor::setValueByChId(int chId, int value)
{
    if (!_store(chId, value))
        LogUtils16::e(QStringLiteral("MuteVelkor: channel %1 has no mute").arg(chId));
}
