#include "modelsVelkor/MuteGroupVelkor.h"

#include "utilsVelkor/LogUtils16.h"

int MuteGroupVelkor::getMuteGroupState(int chId) const
{
    const int *b = _byteOf(*this, chId);
    return b ? *b : 0;
}

void MuteGroupVelkor::setValueByChId(int chId, int value)
{
    int *b = _byteOf(*this, chId);
    if (!b) {
        LogUtils16::e(QStringLiteral("MuteGroupVelkor: channel %1 cannot join a mute group").arg(chId));
        return;
    }
    *b = value;
}
