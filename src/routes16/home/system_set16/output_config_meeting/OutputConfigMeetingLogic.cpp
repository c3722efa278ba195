/*
 * Conference variant of the output patch logic. Its lock rules depend on the sound card mode,
 * which is read from SoundCardModeVelkor each time. Clicks on locked outputs or sources are
 * ignored. Patching a source removes it from any other output, and every change sends the whole
 * list and redraws. redrawsOn also accepts system model events, so the locks follow the mode.
 */
#include "routes16/home/system_set16/output_config_meeting/OutputConfigMeetingLogic.h"

#include "modelsVelkor/SystemModelVelkor.h"
#include "routes16/home/system_set16/SoundCardModeVelkor.h"

OutputConfigMeetingLogic::OutputConfigMeetingLogic(QObject *parent) : OutputConfigLogic(parent) {}

bool OutputConfigMeetingLogic::getTopMettingLockBt(int output)
{
    // Sound card mode keeps USB1 and USB2; Bluetooth mode has no USB outputs.
    const int first = SoundCardModeVelkor::isSoundCard() ? 10 : 8;
    // Sound card mode locks outputs 10..15 (USB3..USB8) and leaves 8 and 9 free; Bluetooth mode
    // locks 8..15, all the USB outputs.
    return output >= first && output <= 15;
}

bool OutputConfigMeetingLogic::getBottomLockBt(int source)
{
    if (SoundCardModeVelkor::isSoundCard())
        return (source >= 28 && source <= 33) || source == 36 || source == 37;
    return source >= 26 && source <= 33;
}

bool OutputConfigMeetingLogic::getSoundCardState(int mode)
{
    return SoundCardModeVelkor::mode() == mode;
}

void OutputConfigMeetingLogic::clickTopBt(int output)
{
    if (!getTopMettingLockBt(output))
        OutputConfigLogic::clickTopBt(output);
}

bool OutputConfigMeetingLogic::getBottomState(int source) const
{
    // When the selected output holds no source, None reads as selected.
    const auto held = heldSource(mSelectIndex);
    if (!held)
        return source == kNone;
    // A locked source never shows as selected, even when it is held.
    return !getBottomLockBt(source) && *held == source;
}

void OutputConfigMeetingLogic::clickBottom(int source)
{
    // Sources 0..kNone are accepted, but nothing happens while the selected output is locked.
    if (source < 0 || source > kNone || getBottomLockBt(source) || getTopMettingLockBt(mSelectIndex))
        return;
    const std::span<int> list = entries();
    if (mSelectIndex < 0 || mSelectIndex >= int(list.size()))
        return;
    int &entry = list[size_t(mSelectIndex)];
    // Clicking None, or the source the output already holds, clears the entry, so a second click
    // undoes the first.
    if (source == kNone || source == entry) {
        entry = kNoSource;
    } else {
        // One output per source: it leaves wherever it was, locked outputs included.
        for (int &other : list)
            if (other == source)
                other = kNoSource;
        entry = source;
    }
    sendWhole();
    redraw();
}

void OutputConfigMeetingLogic::clickSoundCard(int mode)
{
    SoundCardModeVelkor::setMode(mode);
    // The mode is written and the page redrawn even when the mode is unchanged; the selection
    // returns to output 0 when the new mode locks it.
    if (getTopMettingLockBt(mSelectIndex))
        mSelectIndex = 0;
    redraw();
}

bool OutputConfigMeetingLogic::redrawsOn(const BusEvent &event) const
{
    return OutputConfigLogic::redrawsOn(event) || dynamic_cast<const SystemModelVelkor *>(&event) != nullptr;
}
