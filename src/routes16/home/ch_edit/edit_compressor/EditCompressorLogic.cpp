/*
 * Edits the compressor block of the edited channel in the data manager's list. It converts between
 * stored step values, slider positions and display text through SliderStepVelkor. Every setter
 * writes through _block and then calls _commit, which commits kModule. The switch and threshold
 * also fire the left-bar change. Meters read the compressor level list at a slot mapped from the
 * channel id, and key-in converts between the picker cell and the stored kind and index.
 */
#include "routes16/home/ch_edit/edit_compressor/EditCompressorLogic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "dialogsVelkor/signal_choose/KeyInSourceVelkor.h"
#include "dialogsVelkor/signal_choose/SignalChooseVelkorPage.h"
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"
#include "utilsVelkor/DecimalTextVelkor.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPointer>
#include <cmath>

using Step = SliderStepVelkor;

namespace {

// The unit follows with no space: withUnit(-20, "dBu") gives "-20dBu".
QString withUnit(int v, const char *unit) { return QString::number(v) + QLatin1String(unit); }

} // namespace

CompressorModelVelkor &EditCompressorLogic::_block() const
{
    // The page never reads the block of a channel the module does not apply to (it shows the
    // not-supported panel): a spare keeps any stray read in bounds, and a setter reached there
    // writes the spare and sends nothing.
    static CompressorModelVelkor spare;
    // The spare is reset to defaults on every such call. Reads there therefore always see
    // defaults, and a stray write lasts only until the next call.
    if (!mFunctionEnable || mChId < 0 || mChId >= DataMangerVelkor::MIX_CH_COUNT) {
        spare = CompressorModelVelkor();
        return spare;
    }
    return velkorDataManger().mCompressorList[std::size_t(mChId)];
}

void EditCompressorLogic::_commit(bool leftBar)
{
    commitBlock(kModule);
    if (leftBar)
        fireLeftBarChange();
}

bool EditCompressorLogic::getCompressorSwitch() const { return _block().mOn == 1; }

void EditCompressorLogic::clickCompressorSwitch()
{
    CompressorModelVelkor &b = _block();
    // Any value other than 1 becomes 1, and 1 becomes 0.
    b.mOn = b.mOn == 1 ? 0 : 1;
    _commit(true);
}

int EditCompressorLogic::getSignalIndex() const
{
    const CompressorModelVelkor &b = _block();
    // The key-on flag is passed along, so a disabled key-in maps to the None cell whatever source
    // is stored.
    return KeyInSourceVelkor::cellOfSource(b.mKeyKind, b.mKeyIndex, b.mKeyOn != 0);
}

QString EditCompressorLogic::getSignalStr() const
{
    return ChTitleVelkor::KEY_IN().value(getSignalIndex());
}

SignalChooseVelkorPage *EditCompressorLogic::clickSignalExtend(QWidget *context)
{
    // The picker may outlive the logic; the QPointer turns a later pick into a no-op once the
    // logic is gone.
    QPointer<EditCompressorLogic> self(this);
    return SignalChooseVelkorPage::openKeyIn(context, getSignalIndex(), [self](int n) {
        if (self)
            self->setSignalIndex(n);
    });
}

void EditCompressorLogic::setSignalIndex(int n)
{
    CompressorModelVelkor &b = _block();
    const KeyInSourceVelkor::Source s = KeyInSourceVelkor::sourceOfCell(n);
    // A pick of None only clears mKeyOn; kind and index are kept, so turning key-in back on
    // restores the previous source.
    b.mKeyOn = s.kind != KeyInSourceVelkor::kKindNone ? 1 : 0;
    if (s.kind != KeyInSourceVelkor::kKindNone) {
        b.mKeyKind = s.kind;
        b.mKeyIndex = s.index;
    }
    _commit(false);
}

QString EditCompressorLogic::getCurrentLibName() const
{
    return presetName(1, velkorDataManger().mCompressorLibList);
}

void EditCompressorLogic::clickLib(QWidget *context)
{
    // Does nothing while the module does not apply or before an opener has been registered.
    if (mFunctionEnable && sOpenLibDialog)
        sOpenLibDialog(context, mChId);
}

int EditCompressorLogic::_meterByte(int byte) const
{
    const auto &list = velkorDataManger().mLevelModel.mCompressorLevelList;
    const int slot = EditAutoGainLogic::changeChidByChids(mChId);
    // Any slot outside the level list reads as kNoLevel instead of indexing out of bounds.
    if (slot < 0 || slot >= int(list.size()))
        return LevelModelVelkor::kNoLevel;
    return list[std::size_t(slot)][std::size_t(byte)];
}

// Byte 1 feeds the key meter, 2 the input, 3 the output and 0 gain reduction, which has its own
// scaling.
double EditCompressorLogic::getKeyLevelPro() const { return meterPro(_meterByte(1)); }
double EditCompressorLogic::getCompressorInputLevelPro() const { return meterPro(_meterByte(2)); }
double EditCompressorLogic::getOutputLRLevelPro() const { return meterPro(_meterByte(3)); }
double EditCompressorLogic::getCompressorGRLevelPro() const { return EditAutoGainLogic::gainReductionPro(_meterByte(0)); }

double EditCompressorLogic::getCompressorThresholdPro() const { return Step::positionOf(_block().mThreshold, kThresholdSpan); }
// The text is the shown step minus 54; a shown step of 34 reads "-20dBu".
QString EditCompressorLogic::getThresholdProStr() const { return withUnit(Step::shownValue(_block().mThreshold, kThresholdSpan) - 54, "dBu"); }
void EditCompressorLogic::setThresholdPro(double p)
{
    _block().mThreshold = Step::valueOf(p, kThresholdSpan);
    _commit(true);
}

double EditCompressorLogic::getRatioPro() const { return Step::positionOf(_block().mRatio, kRatioSpan); }
QString EditCompressorLogic::getRatioProStr() const { return ratioText(Step::shownValue(_block().mRatio, kRatioSpan)); }
void EditCompressorLogic::setRatioPro(double p)
{
    _block().mRatio = Step::valueOf(p, kRatioSpan);
    _commit(false);
}

double EditCompressorLogic::getGainPro() const { return Step::positionOf(_block().mMakeUp, kGainSpan); }
QString EditCompressorLogic::getGainProStr() const { return withUnit(Step::shownValue(_block().mMakeUp, kGainSpan), "dB"); }
void EditCompressorLogic::setGainPro(double p)
{
    _block().mMakeUp = Step::valueOf(p, kGainSpan);
    _commit(false);
}

double EditCompressorLogic::getSoftKneePro() const { return Step::positionOf(_block().mKnee, kKneeSpan); }
QString EditCompressorLogic::getSoftKneeProStr() const { return withUnit(Step::shownValue(_block().mKnee, kKneeSpan), "dB"); }
void EditCompressorLogic::setSoftKneePro(double p)
{
    _block().mKnee = Step::valueOf(p, kKneeSpan);
    _commit(false);
}

// kAttackMin goes to all three SliderStepVelkor calls, so position, text and stored value use the
// same offset.
double EditCompressorLogic::getStartPro() const { return Step::positionOf(_block().mAttack, kAttackSpan, kAttackMin); }
QString EditCompressorLogic::getStartProStr() const { return withUnit(Step::shownValue(_block().mAttack, kAttackSpan, kAttackMin), "ms"); }
void EditCompressorLogic::setStartPro(double p)
{
    _block().mAttack = Step::valueOf(p, kAttackSpan, kAttackMin);
    _commit(false);
}

double EditCompressorLogic::getKeepPro() const { return Step::positionOf(_block().mHold, kHoldSpan); }
QString EditCompressorLogic::getKeepProStr() const { return withUnit(Step::shownValue(_block().mHold, kHoldSpan), "ms"); }
void EditCompressorLogic::setKeepPro(double p)
{
    _block().mHold = Step::valueOf(p, kHoldSpan);
    _commit(false);
}

double EditCompressorLogic::getReleasePro() const { return Step::positionOf(_block().mRelease, kReleaseSpan); }
QString EditCompressorLogic::getReleaseProStr() const { return _block().getReleaseTitleStr(); }
void EditCompressorLogic::setReleasePro(double p)
{
    _block().mRelease = Step::valueOf(p, kReleaseSpan);
    _commit(false);
}

double EditCompressorLogic::getRatioValue() const { return _block().getRatioIdValue() - 1; }
// The shown knee is scaled by 20 and the shown make-up by 10; a shown knee of 5 gives 100.
double EditCompressorLogic::getSoftKneeValue() const { return Step::shownValue(_block().mKnee, kKneeSpan) * 20.0; }
double EditCompressorLogic::getGainValue() const { return Step::shownValue(_block().mMakeUp, kGainSpan) * 10.0; }

CompressorDataVelkor EditCompressorLogic::graphRecord() const
{
    return CompressorDataVelkor::ofModel(_block());
}

// Examples: a table value of 2.5 gives "2.5:1", 128 gives "∞:1", and index -1 gives "".
QString EditCompressorLogic::ratioText(int ratioIndex)
{
    const auto &table = CompressorModelVelkor::mRatioTitleList;
    if (ratioIndex < 0 || ratioIndex >= int(table.size()))
        return QString();
    const double v = table[std::size_t(ratioIndex)];
    if (v == 128.0)
        return QStringLiteral("∞:1");
    return DecimalTextVelkor::fixed(v, 1) + QStringLiteral(":1");
}
