#pragma once

#include "routes16/home/system_set16/input_config/InputConfig16Logic.h"

// The input patch rules of the conference model: the sound card / Bluetooth mode locks the USB
// and Bluetooth places it does not offer. A mode change leaves every patch as it is.
class InputConfigMeetingLogic : public InputConfig16Logic
{
    Q_OBJECT
public:
    explicit InputConfigMeetingLogic(QObject *parent = nullptr);

    // Whether the grid position is locked in the present mode.
    static bool getLockBt(int position);
    static bool getSoundCardState(int mode);
    // Writes the mode (also when it is set already) and redraws.
    void clickSoundCard(int mode);

    // A locked source is refused here as well as on the page.
    void clickBottom(int source) override;

protected:
    bool redrawsOn(const BusEvent &event) const override;
};
