/*
 * Controller of the input patch editor over the shared DataMangerVelkor state. A column resolves
 * to a channel (columnChId), then to a source (_sourceOfCh), and each accessor checks for
 * kNoSource or a non-input channel before indexing a list. Each click or set writes one list
 * entry, sends one scene-data message naming the module and index, then calls _changed. Analogue
 * gain moves act on a group: setLAGainPro seeds mAGainList, findAGainList closes it over coupled
 * channels, and calculateStep limits the shared step. Meter updates arrive through the bus
 * subscription made in onReady and removed in onClose.
 */
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchLogic.h"

#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPhantomModule = 14;
constexpr int kPolarityModule = 15;
constexpr int kAnalogGainModule = 22;
constexpr int kDigitalGainModule = 23;
constexpr int kSourceCount = 28;

DataMangerVelkor &state() { return velkorDataManger(); }

// A slider reports 0..1; anything else (NaN included) is pinned to the nearer end.
double clampPro(double p)
{
    // NaN is tested first because std::clamp would pass NaN through, since every comparison with
    // it is false.
    if (std::isnan(p))
        return 0.0;
    return std::clamp(p, 0.0, 1.0);
}

// Keeps the low byte and reads it as signed: 0xF6 gives -10 and 0x0A gives 10.
int signedByte(int v) { return qint8(quint8(v & 0xFF)); }

bool isInputCh(int ch) { return ch >= 0 && ch < DataMangerVelkor::INPUT_CH_COUNT; }

// A stored analogue gain as a position; a value the mixer reports outside 0..64 counts as the
// nearer end, so a move never pushes a member further out.
double analogPro(int source)
{
    return SliderStepVelkor::positionOf(state().mAnalogGainList[std::size_t(source)], EditInPatchLogic::kAnalogSteps);
}

} // namespace

void EditInPatchLogic::initCh(int chId)
{
    EditBase16Logic::initCh(chId);
    mIsStereo = chId >= 16 && chId <= 21;
}

void EditInPatchLogic::onChChange() { update(); }

void EditInPatchLogic::onReady()
{
    mEventSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        // Only level-model events redraw the page; other bus traffic is ignored.
        if (dynamic_cast<const LevelModelVelkor *>(&e))
            update();
    });
}

void EditInPatchLogic::onClose()
{
    EditBase16Logic::onClose();
    // The subscription is removed and then cleared, so a later onReady does not add a second one
    // and a repeated onClose does nothing.
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
    mEventSubscription.reset();
}

int EditInPatchLogic::columnChId(bool isL) const
{
    // For a stereo channel the L column takes the even channel of the pair and the R column the
    // odd one: channel 17 gives 16 and 17, and channel 20 gives 20 and 21.
    if (mChId >= 16 && mChId <= 21)
        return isL ? (mChId & ~1) : (mChId | 1);
    if (isL && isInputCh(mChId))
        return mChId;
    return -1;
}

int EditInPatchLogic::_sourceOfCh(int ch)
{
    if (!isInputCh(ch))
        return kNoSource;
    const int s = state().mInputPatchList[std::size_t(ch)];
    // A stored value outside 0..27 counts as no source.
    return s >= 0 && s < kSourceCount ? s : kNoSource;
}

int EditInPatchLogic::source(bool isL) const { return _sourceOfCh(columnChId(isL)); }

QString EditInPatchLogic::getPtachTitleStr(bool isL) const
{
    const int s = source(isL);
    if (s == kNoSource)
        return QStringLiteral("---");
    return DataMangerVelkor::INPUT_PATCH_TITLES().value(s);
}

int EditInPatchLogic::ledSegments(int levelByte)
{
    const int v = signedByte(levelByte);
    // Example: byte 0xE8 reads as -24, which first matches v <= -22, so 2 segments are lit.
    if (v <= -60)
        return 0;
    if (v <= -31)
        return 1;
    if (v <= -22)
        return 2;
    if (v <= -16)
        return 3;
    if (v <= -10)
        return 4;
    return 5;
}

int EditInPatchLogic::getLrLevelPro(bool isL) const
{
    const int s = source(isL);
    if (s == kNoSource)
        return 0;
    return ledSegments(state().mLevelModel.mSourceLevelList[std::size_t(s)]);
}

bool EditInPatchLogic::getPhantomPowerVis(bool isL) const { return _isAnalog(source(isL)); }

bool EditInPatchLogic::getPhantomPowerState(bool isL) const
{
    // The short-circuit means the phantom list is indexed only for an analogue source.
    return getPhantomPowerVis(isL) && state().mPhantomList[std::size_t(source(isL))] == 1;
}

void EditInPatchLogic::clickPhantomPower(bool isL)
{
    const int s = source(isL);
    if (!_isAnalog(s))
        return;
    state().mPhantomList[std::size_t(s)] = getPhantomPowerState(isL) ? 0 : 1;
    state().mMessagePack.sendSceneData(0, kPhantomModule, s);
    _changed();
}

bool EditInPatchLogic::getLRPolarityVis() const { return source(false) != kNoSource; }

bool EditInPatchLogic::getLRPolarityState(bool isL) const
{
    const int s = source(isL);
    return s != kNoSource && state().mPolarityList[std::size_t(s)] == 1;
}

void EditInPatchLogic::clickLRPolarity(bool isL)
{
    const int s = source(isL);
    if (s == kNoSource)
        return;
    state().mPolarityList[std::size_t(s)] = getLRPolarityState(isL) ? 0 : 1;
    state().checkChLink(mChId);
    state().mMessagePack.sendSceneData(0, kPolarityModule, s);
    _changed();
}

double EditInPatchLogic::getAnalogGainPro(bool isL) const
{
    const int s = source(isL);
    return _isAnalog(s) ? analogPro(s) : 0.0;
}

QString EditInPatchLogic::getAnalogGainStr(bool isL) const
{
    const int s = source(isL);
    const int gain = _isAnalog(s) ? state().mAnalogGainList[std::size_t(s)] : 0;
    return QStringLiteral("+") + QString::number(SliderStepVelkor::shownValue(gain, kAnalogSteps));
}

void EditInPatchLogic::setLAGainPro(double position, bool isL)
{
    const int s0 = source(isL);
    if (!_isAnalog(s0))
        return;
    mAGainList.clear();
    mAGainList.append(s0);
    // The delta is taken from the column's own source before the other members are gathered, so
    // every member moves by the amount the user moved this one.
    const double delta = clampPro(position) - analogPro(s0);
    findAGainList();
    std::sort(mAGainList.begin(), mAGainList.end());
    const double step = calculateStep(delta);
    for (int s : std::as_const(mAGainList)) {
        // Each member moves by the same step from its own position and is snapped back to a
        // 64-step value.
        state().mAnalogGainList[std::size_t(s)] = SliderStepVelkor::valueOf(analogPro(s) + step, kAnalogSteps);
    }
    // The other members change in the model only: the mixer couples them itself.
    state().mMessagePack.sendSceneData(0, kAnalogGainModule, s0);
    _changed();
}

void EditInPatchLogic::findAGainList()
{
    const auto &links = state().mLinkList;
    int i = 0;
    while (i < DataMangerVelkor::INPUT_CH_COUNT) {
        // The partner of channel i is i ^ 1. Channels from MONO_CH_COUNT upward always count as
        // coupled; below that, a pair is coupled only while its link entry is nonzero.
        const bool coupled = i >= DataMangerVelkor::MONO_CH_COUNT || links[std::size_t(i / 2)] != 0;
        const int a = _sourceOfCh(i);
        const int b = _sourceOfCh(i ^ 1);
        if (!coupled || !_isAnalog(a)) {
            ++i;
            continue;
        }
        const bool hasA = mAGainList.contains(a);
        const bool hasB = mAGainList.contains(b);
        // When one side of a coupled pair is listed and the other is not, the missing one is added
        // and the scan restarts from 0, so chains through several channels on one source close.
        // The loop ends because each restart adds an analogue source not yet listed, and there are
        // at most 16.
        if (!hasA && !hasB) {
            ++i;
        } else if (!hasA) {
            mAGainList.append(a);
            i = 0;
        } else if (!hasB && _isAnalog(b)) {
            mAGainList.append(b);
            i = 0;
        } else {
            ++i;
        }
    }
}

double EditInPatchLogic::calculateStep(double delta) const
{
    if (mAGainList.isEmpty())
        return 0.0;
    QList<double> positions;
    for (int s : mAGainList)
        positions.append(_isAnalog(s) ? analogPro(s) : 0.0);
    std::sort(positions.begin(), positions.end());
    const double lo = positions.first();
    const double hi = positions.last();
    // Example: with positions 0.2 and 0.7, a delta of -0.3 would take 0.2 below 0, so the step is
    // -0.2; a delta of +0.4 would take 0.7 past 1, so the step is 0.3.
    if (delta < 0)
        return lo + delta < 0 ? -lo : delta;
    return hi + delta > 1 ? 1 - hi : delta;
}

double EditInPatchLogic::getDGainLevelPro(bool isL) const
{
    const int ch = columnChId(isL);
    if (!isInputCh(ch))
        return 0.0;
    const int v = signedByte(state().mLevelModel.mDGainLevelList[std::size_t(ch)]);
    // The signed reading is raised by 24 before conversion to a bar fraction.
    return DataMangerVelkor::calculateValueToLevelVelkor(v + 24.0);
}

double EditInPatchLogic::getDigitalGainePro() const
{
    if (!isInputCh(mChId))
        return 0.0;
    return SliderStepVelkor::positionOf(state().mDigitalGainList[std::size_t(mChId)], kDigitalSteps);
}

int EditInPatchLogic::digitalStepFromPro(double position)
{
    return SliderStepVelkor::valueOf(position, kDigitalSteps);
}

void EditInPatchLogic::setDigitalGainPro(double position)
{
    if (!isInputCh(mChId))
        return;
    state().mDigitalGainList[std::size_t(mChId)] = digitalStepFromPro(position);
    state().checkChLink(mChId);
    state().mMessagePack.sendSceneData(0, kDigitalGainModule, mChId);
    _changed();
}

QString EditInPatchLogic::getDigitalGainStr() const
{
    // A non-input channel shows -24.
    if (!isInputCh(mChId))
        return QString::number(-kDigitalZero);
    return QString::number(SliderStepVelkor::shownValue(state().mDigitalGainList[std::size_t(mChId)], kDigitalSteps)
                           - kDigitalZero);
}

void EditInPatchLogic::_changed()
{
    // The page redraws before the summary tile hears of the change.
    update();
    eventBusVelkor().emitNew<LeftBarChangeEven>();
}
