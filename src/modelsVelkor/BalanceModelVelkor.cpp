/*
 * Stores a channel's balance through the switch block's helpers and, on request, sends the stored
 * value as module 3's single byte.
 */
#include "modelsVelkor/BalanceModelVelkor.h"

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

int BalanceModelVelkor::getBalanceState(int chId) const
{
    return _stateOf(chId);
}

void BalanceModelVelkor::setValueByChId(int chId, int value, bool isSend)
{
    // _store refuses ids with no balance, so nothing is stored or sent for them.
    if (!_store(chId, value)) {
        LogUtils16::e(QStringLiteral("BalanceModelVelkor: channel %1 has no balance").arg(chId));
        return;
    }
    // The byte is read back from the store, not taken from value.
    if (isSend)
        velkorDataManger().mMessagePack.sendSceneData(chId, MODULE, 0, QByteArray(1, char(getBalanceState(chId))));
}
