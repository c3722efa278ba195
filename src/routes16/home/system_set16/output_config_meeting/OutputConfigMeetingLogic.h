#pragma once

#include "routes16/home/system_set16/output_config/OutputConfigLogic.h"

// The output patch rules of the conference model: the sound card / Bluetooth mode locks USB and
// Bluetooth outputs and sources, and a source feeds at most one output (patching it elsewhere
// moves it). Every patch change sends the whole list.
class OutputConfigMeetingLogic : public OutputConfigLogic
{
    Q_OBJECT
public:
    explicit OutputConfigMeetingLogic(QObject *parent = nullptr);

    static bool getTopMettingLockBt(int output);
    static bool getBottomLockBt(int source);
    bool getTopPositionState(int output) const { return output == mSelectIndex; }
    static bool getSoundCardState(int mode);

    // A locked output cannot be selected.
    void clickTopBt(int output) override;
    bool getBottomState(int source) const override;
    void clickBottom(int source) override;
    // Writes the mode (also when it is set already); an output the new mode locks gives up the
    // selection to OUT1.
    void clickSoundCard(int mode);

protected:
    bool redrawsOn(const BusEvent &event) const override;
};
