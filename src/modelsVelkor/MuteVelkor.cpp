#include "modelsVelkor/MuteVelkor.h"

#include "utilsVelkor/LogUtils16.h"

int MuteVelkor::getMuteState(int chId) const
{
    const int *b = _byteOf(*this, chId);
    return b ? *b : 0;
}

void MuteVelkor::setValueByChId(int chId, int value)
{
    int *b = _byteOf(*this, chId);
    if (!b) {
        LogUtils16::e(QStringLiteral("MuteVelkor: channel %1 has no mute").arg(chId));
        return;
    }
    *b = value;
}
