#pragma once

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleLogicVelkor.h"
#include "widgets/CompressorDataVelkor.h"

#include <QString>
#include <functional>

class CompressorModelVelkor;
class QWidget;
class SignalChooseVelkorPage;

// Compressor editor (module 5) of channels 0..33: on/off, key-in source, seven slider rows,
// the preset name, the transfer graph and the key, input, output and gain-reduction meters.
// Every change writes the channel's block, copies it to a linked partner and sends module 13
// (channel 0, offset = the channel); the threshold row and the switch also tell the summary
// column.
class EditCompressorLogic : public EditModuleLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kModule = 13;
    static constexpr int kThresholdSpan = 54;
    static constexpr int kRatioSpan = 16;
    static constexpr int kGainSpan = 18;
    static constexpr int kKneeSpan = 20;
    static constexpr int kAttackMin = 3;
    static constexpr int kAttackSpan = 97;
    static constexpr int kHoldSpan = 2000;
    static constexpr int kReleaseSpan = 5;

    EditCompressorLogic() : EditModuleLogicVelkor(true) {}
    int funModel() const override { return 5; }

    bool getCompressorSwitch() const;
    void clickCompressorSwitch();

    // Key-in: the picker cell of the stored source (24 "None" while key-in is off) and its title.
    int getSignalIndex() const;
    QString getSignalStr() const;
    // Opens the key-in picker from `context`, the key-in box, keeping clear of it; returns it.
    SignalChooseVelkorPage *clickSignalExtend(QWidget *context);
    // What a pick of cell n does: key-in on with that source, or off keeping the stored source.
    void setSignalIndex(int n);

    QString getCurrentLibName() const;
    // Opens the compressor preset library for a channel; set where the screens register.
    static inline std::function<void(QWidget *context, int chId)> sOpenLibDialog;
    // Opens the compressor preset library for the bound channel over context.
    void clickLib(QWidget *context);

    double getKeyLevelPro() const;
    double getCompressorInputLevelPro() const;
    double getOutputLRLevelPro() const;
    double getCompressorGRLevelPro() const;

    double getCompressorThresholdPro() const;
    QString getThresholdProStr() const;
    void setThresholdPro(double p);
    double getRatioPro() const;
    QString getRatioProStr() const;
    void setRatioPro(double p);
    double getGainPro() const;
    QString getGainProStr() const;
    void setGainPro(double p);
    double getSoftKneePro() const;
    QString getSoftKneeProStr() const;
    void setSoftKneePro(double p);
    double getStartPro() const;
    QString getStartProStr() const;
    void setStartPro(double p);
    double getKeepPro() const;
    QString getKeepProStr() const;
    void setKeepPro(double p);
    double getReleasePro() const;
    QString getReleaseProStr() const;
    void setReleasePro(double p);

    double getRatioValue() const;
    double getSoftKneeValue() const;
    double getGainValue() const;
    // The transfer graph's record.
    CompressorDataVelkor graphRecord() const;

    // The ratio text of a table index: one decimal and ":1", "∞:1" for 128; "" outside the table.
    static QString ratioText(int ratioIndex);
    // Whether the page shows a second, equal bar beside each level meter (stereo input, MAIN).
    bool isStereoMeter() const { return mChType == 2 || mChType == 5; }

private:
    CompressorModelVelkor &_block() const;
    int _meterByte(int byte) const;
    void _commit(bool leftBar);
};
