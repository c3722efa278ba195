#pragma once

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleLogicVelkor.h"

#include <QString>
#include <functional>

class ExtendItemVelkorDialog;
class NoiseGateModelVelkor;
class QWidget;
class SignalChooseVelkorPage;

// Noise gate / ducker editor (module 4) of the input channels 0..21: on/off, mode, key-in source
// (ducking), five slider rows, the preset name, the transfer graph and the key, input and output
// meters. Every change writes the channel's block, copies it to a linked partner and sends
// module 18 (channel 0, offset = the channel); the switch, the mode and the threshold also tell
// the summary column.
class EditNoiseGateLogic : public EditModuleLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kModule = 18;
    static constexpr int kThresholdSpan = 80;
    static constexpr int kAttackMin = 3;
    static constexpr int kAttackSpan = 97;
    static constexpr int kHoldSpan = 2000;
    static constexpr int kReleaseSpan = 5;
    static constexpr int kRangeSpan = 73;
    static constexpr int kModeGate = 0;
    static constexpr int kModeDucking = 1;

    EditNoiseGateLogic() : EditModuleLogicVelkor(true) {}
    int funModel() const override { return 4; }

    // A key-in picker cell as (channel kind, index within the kind), handed to `call` at once.
    static void keyIndexToTypeAndIndex(int n, const std::function<void(int, int)> &call);

    bool getNoiseGateSwitch() const;
    void clickNoiseGateSwitch();

    int getNoiseModeValue() const;
    QString getNoiseGateModelStr() const;
    // Opens the mode list under the mode box; returns it.
    ExtendItemVelkorDialog *clickModeExtend(QWidget *modeBox);
    void setMode(int mode);

    int getSignalIndex() const;
    QString getSignalStr() const;
    SignalChooseVelkorPage *clickSignalExtend(QWidget *context);
    void setSignalIndex(int n);

    double getThresholdPro() const;
    QString getThresholdProStr() const;
    void setThresholdPro(double p);
    double getStartPro() const;
    QString getStartProStr() const;
    void setStartPro(double p);
    double getKeepPro() const;
    QString getKeepProStr() const;
    void setKeepPro(double p);
    double getReleasePro() const;
    QString getReleaseProStr() const;
    void setReleasePro(double p);
    double getRangePro() const;
    QString getRangeProStr() const;
    void setRangePro(double p);

    // The transfer graph's threshold and range in dB (range -73 while it reads "-∞").
    double graphThreshold() const;
    double graphRange() const;

    // Meters: `first` is the left one; a stereo input shows its L half first and R second.
    double getKeyLevelPro(bool first) const;
    double getInputLevelPro(bool first) const;
    double getOutputLevelPro(bool first) const;
    bool isStereoMeter() const { return mChType == 2; }

    QString getCurrentLibName() const;
    // Opens the gate preset library for a channel; set where the screens register.
    static inline std::function<void(QWidget *context, int chId)> sOpenLibDialog;
    // Opens the gate preset library for the bound channel over context.
    void clickLib(QWidget *context);

private:
    NoiseGateModelVelkor &_block() const;
    double _meter(bool first, int byte) const;
    void _commit(bool leftBar);
};
