/*
 * Stores a channel's mute byte through the shared channel-switch lookup and, when asked, writes
 * that byte to the mixer as module 0 for the channel.
 */
#include "modelsVelkor/MuteVelkor.h"

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

int MuteVelkor::getMuteState(int chId) const
{
    return _stateOf(chId);
}

void MuteVelkor::setValueByChId(int chId, int value, bool send)
{
    // An unknown id returns before the send, so the mixer never gets a byte the block does not
    // hold.
    if (!_store(chId, value)) {
        LogUtils16::e(QStringLiteral("MuteVelkor: channel %1 has no mute").arg(chId));
        return;
    }
    // The byte is read back after storing, so what goes out is what the block now holds for the
    // channel.
    if (send)
        velkorDataManger().mMessagePack.sendSceneData(chId, MODULE, 0, QByteArray(1, char(getMuteState(chId))));
}
