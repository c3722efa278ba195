#include "modelsVelkor/BalanceModelVelkor.h"

#include "utilsVelkor/LogUtils16.h"

int BalanceModelVelkor::getBalanceState(int chId) const
{
    return _stateOf(chId);
}

void BalanceModelVelkor::setValueByChId(int chId, int value)
{
    if (!_store(chId, value))
        LogUtils16::e(QStringLiteral("BalanceModelVelkor: channel %1 has no balance").arg(chId));
}
