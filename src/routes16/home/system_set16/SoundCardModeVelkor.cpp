/*
 * Reads the sound card mode from the system model and writes it back as one byte, then sends that
 * module to the mixer.
 */
#include "routes16/home/system_set16/SoundCardModeVelkor.h"

#include "velkorManger/DataMangerVelkor.h"

int SoundCardModeVelkor::mode()
{
    return velkorDataManger().mSystemModel.getValue(SystemModelVelkor::SoundCardMode);
}

void SoundCardModeVelkor::setMode(int mode)
{
    // Only values that fit one byte are stored.
    if (mode < 0 || mode > 255)
        return;
    auto &state = velkorDataManger();
    state.mSystemModel.setSystemDataByModule(SystemModelVelkor::SoundCardMode, QByteArray(1, char(mode)));
    state.mMessagePack.sendVlkSystemData(SystemModelVelkor::SoundCardMode);
}
