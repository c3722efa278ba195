#pragma once

#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include <QString>

class QWidget;
class CanCelOkVelkorDialogPage;
class InfoOkVelkorDialogPage;

// Controller of the automatic mixer page (conference model): the on/off byte, attack and
// release times, the sixteen channel switches and weights of module 25, and the two meters per
// channel. It keeps no copy of the block: every getter reads the mixer state.
class AutoMixer16Logic : public SetPageLogicVelkor
{
    Q_OBJECT
public:
    // Mixer-state data redraws the page but its meters, which follow meter frames.
    void onSceneData() override { update({updateTopBar}); }
    static inline const QString updateTopBar = QStringLiteral("updateTopBar");
    static inline const QString updateLevel = QStringLiteral("updateLevel");
    static constexpr int kModule = 25;
    static constexpr int kChCount = 16;
    static constexpr int kChPerHalf = 8;
    static constexpr int kMinTime = 10;
    static constexpr int kTimeSpan = 990; // 10..1000 ms over the slider's travel
    static constexpr int kMaxWeight = 10;

    // 0: IN1..IN8 shown, 1: IN9..IN16. Selecting sends nothing.
    int mSelectIndex = 0;
    void clickSelect(int half);
    // The channel index (0..15) of column `column` (0..7) of the shown half.
    int chIndexOfColumn(int column) const;

    bool getAutoMixerSwitchState() const;
    void clickAutoMixerSwitch();

    double getStartPro() const;
    double getReleasePro() const;
    QString getStartStr() const;
    QString getReleaseString() const;
    void setStartPro(double p);
    void setReleasePro(double p);

    bool getChSwitchByIndex(int i) const;
    void clickChSwitchBt(int i);
    // The weight 0..10 of channel i (0 for an index outside 0..15).
    int getChGain(int i) const;
    double getChGainPro(int i) const;
    void setChGainValue(int i, double x);

    double getTopLevelProgress(int i) const;
    double getBottomLevelProgress(int i) const;

    // Asks "resetInfoStr" over `context`; only OK resets and sends. Returns the open dialog.
    CanCelOkVelkorDialogPage *clickResetBt(QWidget *context);
    // The reset itself: default block, sent, redrawn.
    void resetAutoMixer();
    // The instructions; its button only closes it.
    InfoOkVelkorDialogPage *clickHelpBt(QWidget *context);

    // Slider fraction to milliseconds (10..1000) and back (clamped to 0..1).
    static int timeFromPro(double p);
    static double proFromTime(int ms);
    // Fader fraction to weight (0..10).
    static int weightFromPro(double x);
    // Attenuation meter: the signed byte s as min(max(s + 40, 0), 40) / 40.
    static double attenuationPro(int levelByte);

protected:
    void onBusEvent(const BusEvent &event) override;

private:
    void _send();
    static bool _validCh(int i) { return i >= 0 && i < kChCount; }
};
