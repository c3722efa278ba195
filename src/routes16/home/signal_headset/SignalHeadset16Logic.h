#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QString>
#include <optional>

// Controller of the oscillator and headphone screen (home page 1). It holds no copy of the
// mixer's values: every getter reads the mixer state, every change writes it and sends it at
// once, then redraws its panel. Fader positions are 0 (bottom) .. 1 (top).
class SignalHeadset16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static inline const QString updateSignal = QStringLiteral("updateSignal");
    static inline const QString updateHeadset = QStringLiteral("updateHeadset");

    // Signal types of the generator (module 1).
    static constexpr int kWhiteNoise = 0;
    static constexpr int kSineWave = 1;
    static constexpr int kPinkNoise = 2;
    static constexpr int kLevelSteps = 72;       // level 0..72 is -72..0 dB
    static constexpr int kFrequencyMin = 20;     // Hz
    static constexpr int kFrequencySpan = 19980; // 20 .. 20000 Hz, linear on the fader
    static constexpr int kHeadsetSteps = 90;     // 0..90 is -80..+10 dB
    static constexpr int kMonitorCh = 34;        // the MONITOR channel's fader mirrors the headphone level

    // The nine destination labels in bit order.
    static QString distributionTitle(int index);

    SignalHeadset16Logic();
    ~SignalHeadset16Logic() override;

    void onReady() override;
    // Mixer-state data redraws both panels, never the whole page.
    void onSceneData() override;
    void onClose() override;

    // Leaves the screen: the home frame returns to the main page.
    void clickCloseBt();

    // --- Oscillator ---
    bool getSwitchStata() const;
    void clickSwitch();
    bool getNoiseStateByType(int type) const;
    void clickNoise(int type);
    // The frequency fader is shown only for the sine wave.
    bool isFrequencyShown() const { return getNoiseStateByType(kSineWave); }
    double getSignalVolumePro() const;
    void changeSignalVolumePro(double x);
    QString getSignalVolumeStr() const;
    double getFrePro() const;
    void changeSBFrePro(double x);
    QString getFreProStr() const;
    bool getDistributionState(int index) const;
    void clickDistribution(int index);

    // --- Headphones ---
    bool getHeadsetPusherState() const;
    void clickHeadsetPusher();
    bool getHeadsetMuteState() const;
    void clickHeadsetMute();
    double getHeadsetVolumePro() const;
    void changeHeadsetSeekBarPro(double x);
    QString getHeadsetVolumeStr() const;
    bool getClearSoloState() const;
    void clickClearAllSolo();
    double getSoloLevelPro(bool left) const;

private:
    int _frequency() const;
    static int _systemByte(int module);
    // 1 becomes 0, anything else 1; stored and sent.
    void _toggleSystem(int module);

    std::optional<EventBusUtilsVelkor::Subscription> mAllSub;
    std::optional<EventBusUtilsVelkor::Subscription> mLevelSub;
};
