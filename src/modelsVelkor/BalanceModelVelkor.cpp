#include "modelsVelkor/BalanceModelVelkor.h"

#include "utilsVelkor/LogUtils16.h"

int BalanceModelVelkor::getBalanceState(int chId) const
{
    const int *b = _byteOf(*this, chId);
    return b ? *b : 0;
}

void BalanceModelVelkor::setValueByChId(int chId, int value)
{
    int *b = _byteOf(*this, chId);
    if (!b) {
        LogUtils16::e(QStringLiteral("BalanceModelVelkor: channel %1 has no balance").arg(chId));
        return;
    }
    *b = value;
}
