/*
 * Reads and writes one input channel's noise gate block in the shared data manager. Each slider
 * getter and setter maps between a 0..1 position and the stored step value through
 * SliderStepVelkor, using the span constants. Every setter writes through _block() and then
 * _commit, which sends the module and, for the switch, mode and threshold, also notifies the left
 * bar. Pickers capture a QPointer, so a selection that arrives after the logic is destroyed is
 * dropped. The meters read gate levels for the channel, or for each half of a stereo pair.
 */
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGateLogic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "dialogsVelkor/ExtendItemVelkorDialog.h"
#include "dialogsVelkor/signal_choose/KeyInSourceVelkor.h"
#include "dialogsVelkor/signal_choose/SignalChooseVelkorPage.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPointer>

using Step = SliderStepVelkor;

void EditNoiseGateLogic::keyIndexToTypeAndIndex(int n, const std::function<void(int, int)> &call)
{
    const KeyInSourceVelkor::Source s = KeyInSourceVelkor::sourceOfCell(n);
    // An empty callback is skipped, and the lookup result is then discarded.
    if (call)
        call(s.kind, s.index);
}

NoiseGateModelVelkor &EditNoiseGateLogic::_block() const
{
    // Only input channels have a gate; others show the not-supported panel, and a setter
    // reached on them writes the spare and sends nothing.
    static NoiseGateModelVelkor spare;
    if (!mFunctionEnable || mChId < 0 || mChId >= DataMangerVelkor::INPUT_CH_COUNT) {
        // The spare is reset on every call, so a read after a stray write on an unsupported
        // channel sees default values again.
        spare = NoiseGateModelVelkor();
        return spare;
    }
    return velkorDataManger().mNoiseGateList[std::size_t(mChId)];
}

void EditNoiseGateLogic::_commit(bool leftBar)
{
    // The block is sent before the left bar is told, so the summary reads the committed values.
    commitBlock(kModule);
    if (leftBar)
        fireLeftBarChange();
}

bool EditNoiseGateLogic::getNoiseGateSwitch() const { return _block().mOn == 1; }

void EditNoiseGateLogic::clickNoiseGateSwitch()
{
    NoiseGateModelVelkor &b = _block();
    // Any stored value other than 1 counts as off and becomes 1.
    b.mOn = b.mOn == 1 ? 0 : 1;
    _commit(true);
}

int EditNoiseGateLogic::getNoiseModeValue() const { return _block().mMode; }

QString EditNoiseGateLogic::getNoiseGateModelStr() const { return _block().getModeNameStr(); }

ExtendItemVelkorDialog *EditNoiseGateLogic::clickModeExtend(QWidget *modeBox)
{
    const QStringList titles = NoiseGateModelVelkor::mModeTitleList();
    QPointer<EditNoiseGateLogic> self(this);
    return ExtendItemVelkorDialog::openBelow(modeBox, {.mTextList = titles,
                                                       .mOnSelect = [self](int n) {
                                                           if (self)
                                                               self->setMode(n);
                                                       },
                                                       .mSelectIndex = _block().mMode,
                                                       .mCount = int(titles.size())});
}

void EditNoiseGateLogic::setMode(int mode)
{
    _block().mMode = mode;
    _commit(true);
}

int EditNoiseGateLogic::getSignalIndex() const
{
    const NoiseGateModelVelkor &b = _block();
    // The last argument is true only when a key source is set.
    return KeyInSourceVelkor::cellOfSource(b.mKeyKind, b.mKeyIndex, b.mKeyKind != KeyInSourceVelkor::kKindNone);
}

QString EditNoiseGateLogic::getSignalStr() const
{
    // QStringList::value returns an empty string when the cell index has no title.
    return ChTitleVelkor::KEY_IN().value(getSignalIndex());
}

SignalChooseVelkorPage *EditNoiseGateLogic::clickSignalExtend(QWidget *context)
{
    QPointer<EditNoiseGateLogic> self(this);
    return SignalChooseVelkorPage::openKeyIn(context, getSignalIndex(), [self](int n) {
        if (self)
            self->setSignalIndex(n);
    });
}

void EditNoiseGateLogic::setSignalIndex(int n)
{
    // The callback runs synchronously inside keyIndexToTypeAndIndex, so the block is written
    // before the commit below.
    keyIndexToTypeAndIndex(n, [this](int kind, int index) {
        NoiseGateModelVelkor &b = _block();
        b.mKeyKind = kind;
        b.mKeyIndex = index;
    });
    _commit(false);
}

double EditNoiseGateLogic::getThresholdPro() const { return Step::positionOf(_block().mThreshold, kThresholdSpan); }
// The threshold is shown as the step value minus 100; for example, a shown value of 60 reads
// "-40dBu".
QString EditNoiseGateLogic::getThresholdProStr() const { return QString::number(Step::shownValue(_block().mThreshold, kThresholdSpan) - 100) + QStringLiteral("dBu"); }
void EditNoiseGateLogic::setThresholdPro(double p)
{
    _block().mThreshold = Step::valueOf(p, kThresholdSpan);
    _commit(true);
}

double EditNoiseGateLogic::getStartPro() const { return Step::positionOf(_block().mAttack, kAttackSpan, kAttackMin); }
QString EditNoiseGateLogic::getStartProStr() const { return QString::number(Step::shownValue(_block().mAttack, kAttackSpan, kAttackMin)) + QStringLiteral("ms"); }
void EditNoiseGateLogic::setStartPro(double p)
{
    _block().mAttack = Step::valueOf(p, kAttackSpan, kAttackMin);
    _commit(false);
}

double EditNoiseGateLogic::getKeepPro() const { return Step::positionOf(_block().mHold, kHoldSpan); }
QString EditNoiseGateLogic::getKeepProStr() const { return QString::number(Step::shownValue(_block().mHold, kHoldSpan)) + QStringLiteral("ms"); }
void EditNoiseGateLogic::setKeepPro(double p)
{
    _block().mHold = Step::valueOf(p, kHoldSpan);
    _commit(false);
}

double EditNoiseGateLogic::getReleasePro() const { return Step::positionOf(_block().mRelease, kReleaseSpan); }
QString EditNoiseGateLogic::getReleaseProStr() const { return _block().getReleaseTitleStr(); }
void EditNoiseGateLogic::setReleasePro(double p)
{
    _block().mRelease = Step::valueOf(p, kReleaseSpan);
    _commit(false);
}

double EditNoiseGateLogic::getRangePro() const { return Step::positionOf(_block().mRange, kRangeSpan); }
QString EditNoiseGateLogic::getRangeProStr() const
{
    const int v = Step::shownValue(_block().mRange, kRangeSpan);
    // A shown value of 0 reads "-∞"; any other value v reads v − 73, so 73 gives "0dB" and 10
    // gives "-63dB".
    return v == 0 ? QStringLiteral("-∞") : QString::number(v - 73) + QStringLiteral("dB");
}
void EditNoiseGateLogic::setRangePro(double p)
{
    _block().mRange = Step::valueOf(p, kRangeSpan);
    _commit(false);
}

// Converts the slider position back to dB; for example, position 0.5 gives 0.5 × 80 − 100 = −60.
double EditNoiseGateLogic::graphThreshold() const { return getThresholdPro() * kThresholdSpan - 100; }
// Position 0 gives −73, the graph's floor while the text reads "-∞".
double EditNoiseGateLogic::graphRange() const { return getRangePro() * kRangeSpan - 73; }

double EditNoiseGateLogic::_meter(bool first, int byte) const
{
    int group = mChId;
    if (isStereoMeter())
        group = (mChId & ~1) + (first ? 0 : 1);
    const auto &list = velkorDataManger().mLevelModel.mGateLevelList;
    // A channel with no row in the level list reads as an empty meter.
    if (group < 0 || group >= int(list.size()))
        return 0;
    return meterPro(list[std::size_t(group)][std::size_t(byte)]);
}

double EditNoiseGateLogic::getKeyLevelPro(bool first) const { return _meter(first, 1); }
double EditNoiseGateLogic::getInputLevelPro(bool first) const { return _meter(first, 2); }
double EditNoiseGateLogic::getOutputLevelPro(bool first) const { return _meter(first, 3); }

QString EditNoiseGateLogic::getCurrentLibName() const
{
    return presetName(2, velkorDataManger().mNoiseGateLibList);
}

void EditNoiseGateLogic::clickLib(QWidget *context)
{
    // Does nothing while the function is disabled or before a screen has registered the opener.
    if (mFunctionEnable && sOpenLibDialog)
        sOpenLibDialog(context, mChId);
}
