/*
 * Controller of the automatic gain module. Getters turn the channel's AutoGainModelVelkor fields
 * into slider positions and display strings through SliderStepVelkor, and setters write a position
 * back and commit the block. Every access goes through _block, which falls back to a throwaway
 * spare when the module doesn't apply or the id is outside the mono channels. Meters are read from
 * the automatic-gain level list at the slot changeChidByChids gives, two entries per slot.
 */
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"

#include "modelsVelkor/AutoGainModelVelkor.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "utilsVelkor/DecimalTextVelkor.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <cstdlib>

using Step = SliderStepVelkor;

int EditAutoGainLogic::changeChidByChids(int chId)
{
    // Example: 24 maps to 30 and 25 to 31; 26..33 map to 22..29.
    if (chId == 24 || chId == 25)
        return chId + 6;
    if (chId >= 26 && chId <= 33)
        return chId - 4;
    return chId;
}

double EditAutoGainLogic::gainReductionPro(int levelByte)
{
    const int b = signedLevel(levelByte);
    if (b == LevelModelVelkor::kNoLevel)
        return 0;
    // Worked numbers: magnitude 9 gives 9/18*0.75 = 0.375; 24 gives 0.75 + 6/12*0.25 = 0.875;
    // anything above 30 gives a full bar.
    const double v = std::abs(b);
    if (v <= 18)
        return v / 18 * 0.75;
    if (v <= 30)
        return 0.75 + (v - 18) / 12 * 0.25;
    return 1;
}

AutoGainModelVelkor &EditAutoGainLogic::_block() const
{
    // Only CH1..CH16 of the conference model have an automatic gain; others show the
    // not-supported panel, and a setter reached on them writes the spare and sends nothing.
    static AutoGainModelVelkor spare;
    if (!mFunctionEnable || mChId < 0 || mChId >= DataMangerVelkor::MONO_CH_COUNT) {
        // Reset on each call, so a write made through an unsupported channel never shows up on a
        // later read.
        spare = AutoGainModelVelkor();
        return spare;
    }
    return velkorDataManger().mAutoGainList[std::size_t(mChId)];
}

void EditAutoGainLogic::_commit(bool leftBar)
{
    commitBlock(kModule);
    // Only the on switch and the threshold refresh the left bar; the other setters pass false.
    if (leftBar)
        fireLeftBarChange();
}

bool EditAutoGainLogic::getAutoGainSwitch() const { return _block().mOn == 1; }

void EditAutoGainLogic::clickCompressorSwitch()
{
    AutoGainModelVelkor &b = _block();
    // Any value other than 1 counts as off and becomes 1.
    b.mOn = b.mOn == 1 ? 0 : 1;
    _commit(true);
}

double EditAutoGainLogic::getThresholdPro() const { return Step::positionOf(_block().mThreshold, kThresholdSpan); }
// The shown step is offset by 48, so step 48 reads 0dBu.
QString EditAutoGainLogic::getThresholdProStr() const { return QString::number(Step::shownValue(_block().mThreshold, kThresholdSpan) - 48) + QStringLiteral("dBu"); }
void EditAutoGainLogic::setThresholdPro(double p)
{
    _block().mThreshold = Step::valueOf(p, kThresholdSpan);
    _commit(true);
}

double EditAutoGainLogic::getRatioPro() const { return Step::positionOf(_block().mRatio, kRatioSpan, kRatioMin); }
// Ratio is kept in tenths: a shown value of 25 reads 2.5.
QString EditAutoGainLogic::getRatioProStr() const { return DecimalTextVelkor::fixed(Step::shownValue(_block().mRatio, kRatioSpan, kRatioMin) / 10.0, 1); }
void EditAutoGainLogic::setRatioPro(double p)
{
    _block().mRatio = Step::valueOf(p, kRatioSpan, kRatioMin);
    _commit(false);
}

double EditAutoGainLogic::getStartPro() const { return Step::positionOf(_block().mStart, kTimeSpan, kTimeMin); }
QString EditAutoGainLogic::getStartProStr() const { return QString::number(Step::shownValue(_block().mStart, kTimeSpan, kTimeMin)) + QStringLiteral("ms"); }
void EditAutoGainLogic::setStartPro(double p)
{
    _block().mStart = Step::valueOf(p, kTimeSpan, kTimeMin);
    _commit(false);
}

double EditAutoGainLogic::getKeepPro() const { return Step::positionOf(_block().mRelease, kTimeSpan, kTimeMin); }
QString EditAutoGainLogic::getKeepProStr() const { return QString::number(Step::shownValue(_block().mRelease, kTimeSpan, kTimeMin)) + QStringLiteral("ms"); }
void EditAutoGainLogic::setKeepPro(double p)
{
    _block().mRelease = Step::valueOf(p, kTimeSpan, kTimeMin);
    _commit(false);
}

// The Release-named getters and setter read and write mTarget, shown offset by 25 dBu; the page
// binds them to its Target row.
double EditAutoGainLogic::getReleasePro() const { return Step::positionOf(_block().mTarget, kTargetSpan); }
QString EditAutoGainLogic::getReleaseProStr() const { return QString::number(Step::shownValue(_block().mTarget, kTargetSpan) - 25) + QStringLiteral("dBu"); }
void EditAutoGainLogic::setReleasePro(double p)
{
    _block().mTarget = Step::valueOf(p, kTargetSpan);
    _commit(false);
}

// The graph reads the values as the rows show them.
double EditAutoGainLogic::getThresholdValue() const { return Step::shownValue(_block().mThreshold, kThresholdSpan) - 48.0; }
double EditAutoGainLogic::getTargetThresholdValue() const { return Step::shownValue(_block().mTarget, kTargetSpan) - 25.0; }
double EditAutoGainLogic::getRatioValue() const { return Step::shownValue(_block().mRatio, kRatioSpan, kRatioMin); }

double EditAutoGainLogic::_meter(int offset) const
{
    const auto &list = velkorDataManger().mLevelModel.mAutoGainLevelList;
    // Two meter entries per slot, input first and output second: slot 30 reads indices 60 and 61.
    const int i = 2 * changeChidByChids(mChId) + offset;
    // A slot beyond the list reads as silence.
    if (i < 0 || i >= int(list.size()))
        return 0;
    return meterPro(list[std::size_t(i)]);
}

double EditAutoGainLogic::getInputLevelPro() const { return _meter(0); }
double EditAutoGainLogic::getOutputLRLevelPro() const { return _meter(1); }
