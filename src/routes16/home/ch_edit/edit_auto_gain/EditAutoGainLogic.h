#pragma once

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleLogicVelkor.h"

#include <QString>

class AutoGainModelVelkor;

// Automatic gain editor (module 11, conference model, CH1..CH16): on/off, five slider rows, the
// transfer graph and the input and output meters. Every change writes the channel's entry,
// copies it to a linked partner and sends module 32 (channel 0, offset = the channel); the
// switch and the threshold also tell the summary column. The method names follow the mixer's
// own: the Release row is served by the Keep methods, the Target row by the Release methods.
class EditAutoGainLogic : public EditModuleLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kModule = 32;
    static constexpr int kThresholdSpan = 22;
    static constexpr int kRatioMin = 10;
    static constexpr int kRatioSpan = 50;
    static constexpr int kTimeMin = 5;
    static constexpr int kTimeSpan = 495;
    static constexpr int kTargetSpan = 25;

    EditAutoGainLogic() : EditModuleLogicVelkor(true) {}
    int funModel() const override { return 11; }

    // The dynamics meter slot of a channel id: MAIN L/R 30, 31; AUX and MTRX id - 4; any other
    // id itself.
    static int changeChidByChids(int chId);
    // Gain-reduction bar of a level byte: 0..18 dB fill three quarters, 18..30 dB the last
    // quarter; -127 (nothing received) shows no reduction.
    static double gainReductionPro(int levelByte);

    bool getAutoGainSwitch() const;
    void clickCompressorSwitch();

    double getThresholdPro() const;
    QString getThresholdProStr() const;
    void setThresholdPro(double p);
    double getRatioPro() const;
    QString getRatioProStr() const;
    void setRatioPro(double p);
    double getStartPro() const;
    QString getStartProStr() const;
    void setStartPro(double p);
    double getKeepPro() const;
    QString getKeepProStr() const;
    void setKeepPro(double p);
    double getReleasePro() const;
    QString getReleaseProStr() const;
    void setReleasePro(double p);

    double getThresholdValue() const;
    double getTargetThresholdValue() const;
    double getRatioValue() const;
    double getInputLevelPro() const;
    double getOutputLRLevelPro() const;

private:
    AutoGainModelVelkor &_block() const;
    double _meter(int offset) const;
    void _commit(bool leftBar);
};
