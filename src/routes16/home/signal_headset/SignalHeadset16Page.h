/*
 * Declares the page widget for the oscillator and headphone panels. It holds the logic binding and
 * raw pointers to each child widget it builds. The children are owned through Qt's parent tree,
 * not by these members. Public getters expose those widgets, the meter values drawn last and two
 * rebuild counters, so callers can inspect the page without going through its layout code.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/signal_headset/SignalHeadset16Logic.h"

#include <QWidget>
#include <array>
#include <functional>

class AdvancedVerticalVelkorSeekBar;
class BordWhitBoxBarVelkor;
class CustomPaintWidgetVelkor;
class ImageButtonVelkor;
class OnOffSwitchVelkor;
class PopupTitleRowVelkor;
class QLabel;
class SignalDistributionVelkor;

// Home page 1: the oscillator (left three fifths) and headphone monitoring (right two fifths)
// under a title bar with a close button. The oscillator panel redraws with "updateSignal", the
// headphone panel with "updateHeadset"; everything shown is read from the mixer state.
class SignalHeadset16Page : public QWidget
{
    Q_OBJECT
public:
    explicit SignalHeadset16Page(QWidget *parent = nullptr);
    ~SignalHeadset16Page() override;

    // Gives the bound logic, or null when none is bound.
    SignalHeadset16Logic *logic() const { return mLogic.get(); }

    ImageButtonVelkor *closeButton() const;
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }
    // Oscillator panel.
    QWidget *signalBar() const { return mSignalBar; }
    QLabel *switchLabel() const { return mSwitchText; }
    OnOffSwitchVelkor *switchView() const { return mSwitch; }
    // Gives nullptr for a type outside 0..2.
    ImageButtonVelkor *noiseButton(int type) const;
    QWidget *frequencyColumn() const { return mFreColumn; }
    AdvancedVerticalVelkorSeekBar *frequencyFader() const { return mFreFader; }
    BordWhitBoxBarVelkor *frequencyBox() const { return mFreBox; }
    AdvancedVerticalVelkorSeekBar *levelFader() const { return mLevelFader; }
    BordWhitBoxBarVelkor *levelBox() const { return mLevelBox; }
    SignalDistributionVelkor *distributionView() const { return mDistribution; }
    // Headphone panel.
    QWidget *headsetBar() const { return mHeadsetBar; }
    ImageButtonVelkor *pusherButton() const { return mPusher; }
    ImageButtonVelkor *muteButton() const { return mMute; }
    ImageButtonVelkor *clearSoloButton() const { return mClearSolo; }
    AdvancedVerticalVelkorSeekBar *headsetFader() const { return mHeadsetFader; }
    BordWhitBoxBarVelkor *headsetBox() const { return mHeadsetBox; }
    // The meter values drawn now: left and right.
    double meterValue(bool left) const { return left ? mMeterValues[0] : mMeterValues[1]; }
    // These also count the rebuilds that _layoutHeadset triggers, so resizes raise the headset
    // count.
    int headsetRebuilds() const { return mHeadsetRebuilds; }
    int signalRebuilds() const { return mSignalRebuilds; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _getTopBar();
    void _getSignalBar();
    void _getHeadsetBar();
    void _rebuildSignal();
    void _rebuildHeadset();
    void _layout();
    void _layoutSignal(double top, double bottom);
    void _layoutHeadset(double top, double bottom);
    // A fader column's label, fader and box inside a column box of the panel.
    void _placeFaderColumn(QLabel *label, AdvancedVerticalVelkorSeekBar *fader, BordWhitBoxBarVelkor *box,
                           const QRectF &column);
    void _applyFader(AdvancedVerticalVelkorSeekBar *fader, double value, std::function<void(double)> progress,
                     std::function<void(double)> finish);

    // The rebuild callbacks are registered with this binding in the constructor; both rebuild
    // methods return early when get() is null.
    LogicBindingVelkor<SignalHeadset16Logic> mLogic;

    PopupTitleRowVelkor *mTitleRow = nullptr;

    QWidget *mSignalBar = nullptr;
    QLabel *mSignalHeading = nullptr;
    QLabel *mSwitchText = nullptr;
    OnOffSwitchVelkor *mSwitch = nullptr;
    // Indexed by noise type 0..2, in the same order as the text keys in _rebuildSignal.
    std::array<ImageButtonVelkor *, 3> mNoise{};
    // The parent of the frequency label, fader and box, so hiding it hides all three.
    QWidget *mFreColumn = nullptr;
    QLabel *mFreLabel = nullptr;
    AdvancedVerticalVelkorSeekBar *mFreFader = nullptr;
    BordWhitBoxBarVelkor *mFreBox = nullptr;
    QLabel *mLevelLabel = nullptr;
    AdvancedVerticalVelkorSeekBar *mLevelFader = nullptr;
    BordWhitBoxBarVelkor *mLevelBox = nullptr;
    QLabel *mDistributionTitle = nullptr;
    SignalDistributionVelkor *mDistribution = nullptr;

    QWidget *mHeadsetBar = nullptr;
    QLabel *mHeadsetHeading = nullptr;
    ImageButtonVelkor *mPusher = nullptr;
    ImageButtonVelkor *mMute = nullptr;
    ImageButtonVelkor *mClearSolo = nullptr;
    QLabel *mHeadsetLevelLabel = nullptr;
    AdvancedVerticalVelkorSeekBar *mHeadsetFader = nullptr;
    BordWhitBoxBarVelkor *mHeadsetBox = nullptr;
    std::array<CustomPaintWidgetVelkor *, 2> mMeters{};
    // The values read at the last headset rebuild; index 0 is left and index 1 is right.
    std::array<double, 2> mMeterValues{};

    int mHeadsetRebuilds = 0;
    int mSignalRebuilds = 0;
};
