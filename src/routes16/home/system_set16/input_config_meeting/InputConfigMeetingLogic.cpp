/*
 * Adds the conference model's mode locks to the input patch logic. Which positions are locked
 * depends on the sound card mode. Taps on locked sources are dropped, and system-model events also
 * cause a redraw.
 */
#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingLogic.h"

#include "modelsVelkor/SystemModelVelkor.h"
#include "routes16/home/system_set16/SoundCardModeVelkor.h"

InputConfigMeetingLogic::InputConfigMeetingLogic(QObject *parent) : InputConfig16Logic(parent) {}

bool InputConfigMeetingLogic::getLockBt(int position)
{
    // In sound card mode, positions 18..23, 29 and 30 are locked; otherwise 16..23 are. For
    // example, position 16 is locked only outside sound card mode.
    if (SoundCardModeVelkor::isSoundCard())
        return (position >= 18 && position <= 23) || position == 29 || position == 30;
    return position >= 16 && position <= 23;
}

bool InputConfigMeetingLogic::getSoundCardState(int mode)
{
    return SoundCardModeVelkor::mode() == mode;
}

void InputConfigMeetingLogic::clickSoundCard(int mode)
{
    SoundCardModeVelkor::setMode(mode);
    redraw();
}

void InputConfigMeetingLogic::clickBottom(int source)
{
    // Locks are kept by grid position, so the source is turned into one first. A source outside
    // 0..28 gives -1 and is dropped.
    const int position = positionOfSource(source);
    if (position < 0 || getLockBt(position))
        return;
    InputConfig16Logic::clickBottom(source);
}

bool InputConfigMeetingLogic::redrawsOn(const BusEvent &event) const
{
    return InputConfig16Logic::redrawsOn(event) || dynamic_cast<const SystemModelVelkor *>(&event) != nullptr;
}
