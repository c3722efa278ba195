#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixer16Logic.h"

#include <array>

class AdvancedVerticalVelkorSeekBar;
class AutoMixerMeterPairVelkor;
class AutoMixerSwitchVelkor;
class BordWhitBoxBarVelkor;
class ImageButtonVelkor;
class QLabel;
class SeekBarVlk;

// The automatic mixer page of the settings frame (conference model): on/off, attack and release,
// reset and help on the settings bar, and eight channel columns (IN1..IN8 or IN9..IN16) with
// weight box, weight fader, the two meters and the channel switch. The chevrons that pick the
// half stand in the title bar.
class AutoMixer16Page : public SetPageBaseVelkor
{
    Q_OBJECT
public:
    explicit AutoMixer16Page(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);
    ~AutoMixer16Page() override;

    AutoMixer16Logic *logic() const { return mLogic.get(); }

    struct Column
    {
        QWidget *host = nullptr;
        QLabel *caption = nullptr;
        BordWhitBoxBarVelkor *weight = nullptr;
        AdvancedVerticalVelkorSeekBar *fader = nullptr;
        AutoMixerMeterPairVelkor *meters = nullptr;
        ImageButtonVelkor *chSwitch = nullptr;
    };
    const Column &column(int c) const { return mColumns[std::size_t(c)]; }
    ImageButtonVelkor *leftButton() const { return mLeft; }
    ImageButtonVelkor *rightButton() const { return mRight; }
    QLabel *onLabel() const { return mOnLabel; }
    AutoMixerSwitchVelkor *autoMixerSwitch() const { return mSwitch; }
    BordWhitBoxBarVelkor *attackBox() const { return mAttackBox; }
    BordWhitBoxBarVelkor *releaseBox() const { return mReleaseBox; }
    SeekBarVlk *attackSlider() const { return mAttackSlider; }
    SeekBarVlk *releaseSlider() const { return mReleaseSlider; }
    ImageButtonVelkor *resetButton() const { return mReset; }
    ImageButtonVelkor *helpButton() const { return mHelp; }

protected:
    void layoutBody(const QRectF &body) override;

private:
    QWidget *_getTopBar();
    QWidget *_getInfoBar();
    void _rebuildTop();

    LogicBindingVelkor<AutoMixer16Logic> mLogic;
    QWidget *mBody = nullptr;
    ImageButtonVelkor *mLeft = nullptr;
    ImageButtonVelkor *mRight = nullptr;
    QLabel *mOnLabel = nullptr;
    AutoMixerSwitchVelkor *mSwitch = nullptr;
    BordWhitBoxBarVelkor *mAttackBox = nullptr;
    BordWhitBoxBarVelkor *mReleaseBox = nullptr;
    SeekBarVlk *mAttackSlider = nullptr;
    SeekBarVlk *mReleaseSlider = nullptr;
    ImageButtonVelkor *mReset = nullptr;
    ImageButtonVelkor *mHelp = nullptr;
    std::array<Column, AutoMixer16Logic::kChPerHalf> mColumns{};
};
