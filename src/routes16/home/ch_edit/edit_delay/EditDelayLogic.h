#pragma once

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleLogicVelkor.h"

#include <QString>

class DelayModelVelkor;

// Delay editor (module 6) of channels 0..33: the delay in samples at 48 kHz for the left (and,
// on stereo inputs and MAIN, the right) column, shown in ms, metres and feet; on/off and the
// L/R link. Every change writes the block, copies it to a linked partner, sends module 17
// (channel 0, offset = the channel) and tells the summary column (unlinking excepted).
class EditDelayLogic : public EditModuleLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kModule = 17;
    static constexpr int kMaxSamples = 48000;

    EditDelayLogic() : EditModuleLogicVelkor(false) {}
    int funModel() const override { return 6; }

    // The R column, the "LR" label and the link button: stereo inputs and MAIN only.
    bool hasRightColumn() const { return mChType == 2 || mChType == 5; }

    double getLeftPro(bool column) const;
    void setLeftPro(double position, bool column);
    QString getDelayValueStr(bool column) const;
    QString getRiceStr(bool column) const;
    QString getFeetStr(bool column) const;
    bool getLinkState() const;
    bool getDelaySwitch() const;
    void clickLink();
    void clickDelaySwitch();

    // Texts of a delay in samples: ms with 2 decimals, metres ((ms x 340) / 1000) and feet
    // (unrounded metres / 0.3048) with 1; exact halves round up.
    static QString msText(int samples);
    static QString metreText(int samples);
    static QString feetText(int samples);

private:
    DelayModelVelkor &_block() const;
    int _samples(bool column) const;
};
