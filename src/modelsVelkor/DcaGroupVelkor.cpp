/*
 * Reads and writes one DCA group's membership bytes through the shared per-channel lookup, and
 * zeroes a whole group and sends it.
 */
#include "modelsVelkor/DcaGroupVelkor.h"

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

int DcaGroupVelkor::getDcaGroupState(int chId) const
{
    return _stateOf(chId);
}

void DcaGroupVelkor::setValueByChId(int chId, int value)
{
    if (_store(chId, value))
        return;
    // MAIN fails to store because the block has no mMain; this check only picks the log level.
    if (ChKindVelkor::of(chId).type == 5)
        LogUtils16::i(QStringLiteral("DcaGroupVelkor: MAIN is not assigned to a DCA"));
    else
        LogUtils16::e(QStringLiteral("DcaGroupVelkor: channel %1 cannot join a DCA").arg(chId));
}

void DcaGroupVelkor::clearData(int dcaIndex)
{
    refreshAllData(QByteArray(DATA_LENGHT, '\0'));
    velkorDataManger().mMessagePack.sendSceneData(0, MODULE, dcaIndex, getAllData());
}
