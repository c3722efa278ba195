/*
 * Controller of the channel edit frame. It holds the edited channel (id, type, index) taken from
 * the data manager, the module shown on the left tab bar, and which per-module controller is bound
 * to that channel. onReady subscribes to channel changes and bus events; initChData and the tab
 * clicks choose the module and bind its controller through EditPagesVelkor; onClose drops the
 * subscriptions and any controller no page holds. The many getters feed the summary column: each
 * reads velkorDataManger's lists at the channel's index, checks the bounds, and falls back to off,
 * empty or zero.
 */
#include "routes16/home/ch_edit/ChEdit16Logic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/DataConstantVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/EditBase16Logic.h"
#include "routes16/home/ch_edit/EditFunModel.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"
#include "routes16/home/ch_edit/edit_bus_send/BusSendCellVelkor.h"
#include "routes16/home/ch_edit/edit_compressor/EditCompressorLogic.h"
#include "routes16/home/ch_edit/edit_delay/EditDelayLogic.h"
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchLogic.h"
#include "routes16/home/ch_edit/edit_label/EditLabelLogic.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGateLogic.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ch_title_sound/ChTitleSound16Page.h"

#include <algorithm>
#include <cmath>

namespace {
// getModeTypeSwitch works out the effect slot as mChId minus this, so only ids 22 and 23 have
// effect switches.
constexpr int kFxFirst = 22;
// Module indices of the tab bar that get special handling: the groups tile edits through the label
// module's controller.
constexpr int kEffectsModule = 8;
constexpr int kGroupsModule = 10;
constexpr int kLabelModule = 0;

bool validModule(int module) { return module >= 0 && module < EditFunModel::kModuleCount; }

using Step = SliderStepVelkor;

// A value of a list read at an index the mixer may have sent out of range.
template <class List>
int at(const List &list, int i, int fallback = 0)
{
    // Out of range gives the fallback: a list of 3 read at 5 or at -1 returns fallback.
    return i >= 0 && i < int(list.size()) ? int(list[size_t(i)]) : fallback;
}

// The entry of a list at an index the mixer may have sent out of range, or nullptr.
template <class List>
const auto *entryAt(const List &list, int i)
{
    return i >= 0 && i < int(list.size()) ? &list[size_t(i)] : nullptr;
}

// Level byte of the meter frame (signed) to a bar position along the processing scale.
double levelPro(int levelByte)
{
    // Only the low byte counts, read as signed: 0xF0 becomes -16, plus 24 gives 8, which is then
    // turned into a bar position.
    return DataMangerVelkor::calculateValueToLevelVelkor(double(qint8(quint8(levelByte & 0xFF))) + 24.0);
}
} // namespace

// Starts on the channel the data manager marks for editing; initChData changes it later.
ChEdit16Logic::ChEdit16Logic() : mChId(velkorDataManger().mEditChId) {}

void ChEdit16Logic::onReady()
{
    auto &bus = eventBusVelkor();
    // Each channel change re-reads the channel id from the data manager, so whoever emits the
    // event must set mEditChId first.
    mChChangeSubscription = bus.onEventBus<ChChangeEven>(
        this, [this](const ChChangeEven &) { initChData(velkorDataManger().mEditChId); });
    mEventSubscription = bus.onEventBus(this, [this](const BusEvent &e) { _onEvent(e); });
}

void ChEdit16Logic::onClose()
{
    // The callbacks capture this, so they are removed here before the controller goes away.
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
    mEventSubscription.reset();
    if (mChChangeSubscription)
        eventBusVelkor().remove(*mChChangeSubscription);
    mChChangeSubscription.reset();
    // The frame's pages go with it and take their controllers; a controller that no page holds
    // (the groups module, a module without a page yet) goes here.
    if (mOrphanLogic)
        LogicRegistryVelkor::instance().removeInstance(mOrphanLogic);
}

void ChEdit16Logic::_onEvent(const BusEvent &e)
{
    // Tab bar changes redraw both bars; level frames redraw only the meters and the right bar.
    if (dynamic_cast<const LeftBarChangeEven *>(&e))
        update({updateLeftTabBar, updateRightTabBar});
    else if (dynamic_cast<const LevelModelVelkor *>(&e))
        update({updateLeftTabBarMeters, updateRightTabBar});
}

void ChEdit16Logic::initChData(int chId)
{
    mChId = chId;
    mChType = EditFunModel::chType(chId);
    mChIndex = EditFunModel::chIndex(chId);
    const int module = velkorDataManger().mEditTabIndex;
    // An invalid stored tab shows the label page, but setLogicCh gets the raw value and then binds
    // nothing.
    mPageIndex = validModule(module) ? module : kLabelModule;
    setLogicCh(module);
    update({updateLeftTabBar});
    update();
    // Emitted last, so receivers read a channel and a bound controller that are already updated.
    emit pageChanged(mPageIndex);
}

void ChEdit16Logic::setLogicCh(int module)
{
    if (!validModule(module))
        return;
    // The groups tile edits through the label editor's controller.
    const int logicModule = module == kGroupsModule ? kLabelModule : module;
    EditBase16Logic *logic = EditPagesVelkor::ensureLogic(logicModule);
    if (!logic)
        return;
    // In the effects module with the tab bar hidden, the controller edits the data manager's
    // mFxEditCh instead of this channel.
    const bool rackOnFx = module == kEffectsModule && !mIsShowTabBar;
    logic->initCh(rackOnFx ? velkorDataManger().mFxEditCh : mChId);
    mBoundLogic = logic;
    // Nothing else holds a controller whose page is missing: the frame does, until the next one.
    const bool held = module != kGroupsModule && EditPagesVelkor::hasPage(module);
    if (mOrphanLogic && mOrphanLogic != logic)
        LogicRegistryVelkor::instance().removeInstance(mOrphanLogic);
    mOrphanLogic = held ? nullptr : logic;
}

void ChEdit16Logic::clickLeftTabBar(int module, bool isStorage)
{
    // Only a stored click changes the tab remembered for the next visit.
    if (isStorage)
        velkorDataManger().mEditTabIndex = module;
    setLogicCh(module);
    // pageChanged fires only on a real change of page; a repeat click still rebinds and redraws
    // the tab bar.
    if (validModule(module) && module != mPageIndex) {
        mPageIndex = module;
        emit pageChanged(mPageIndex);
    }
    update({updateLeftTabBar});
}

void ChEdit16Logic::clickEffectShowBt()
{
    mIsShowTabBar = !mIsShowTabBar;
    // Entering, the rack is made for the page about to show it. Leaving, only a rack that its
    // page still holds is told; after a channel switch in the effects view that page is gone,
    // and a rack made now would stay without a page.
    if (!mIsShowTabBar || mPageIndex == kEffectsModule)
        EditPagesVelkor::setChangeMode(kEffectsModule, !mIsShowTabBar);
    // Entering goes back to the stored tab; leaving shows the effects module without storing it.
    clickLeftTabBar(mIsShowTabBar ? velkorDataManger().mEditTabIndex : kEffectsModule, false);
    update();
}

void ChEdit16Logic::clickNameChangeLR()
{
    auto &data = velkorDataManger();
    const int page = data.mEditPageIndex;
    const int slot = data.mEditPosition;
    const int ch = data.getBaseChIdByPageIndex(page, slot);
    int partner = -1;
    // Swaps the slot between the two ids of a pair: 19 becomes 18, 24 becomes 25; any other id
    // leaves everything unchanged and emits nothing.
    switch (ch) {
    case 16: case 18: case 20: case 24:
        partner = ch + 1;
        break;
    case 17: case 19: case 21: case 25:
        partner = ch - 1;
        break;
    default:
        return;
    }
    data.setBaseChIdByPageIndex(page, slot, partner);
    data.mEditChId = data.getBaseChIdByPageIndex(page, slot);
    // The emitted ChChangeEven reaches this controller's own subscription, which reloads the
    // channel through initChData.
    eventBusVelkor().emitNew<ChChangeEven>(true);
}

bool ChEdit16Logic::functionEnable(int module) const { return EditFunModel::checkFunctionModelEnable(mChId, module); }

// Reads channel id 24 for the left level and 25 for the right; the solo getter reads 34 and 35 the
// same way.
double ChEdit16Logic::getLRLevelPro(bool left) const { return velkorDataManger().getChLevelByChId(left ? 24 : 25); }

double ChEdit16Logic::getSoloLevelPro(bool left) const { return velkorDataManger().getChLevelByChId(left ? 34 : 35); }

// ---- effect types ----

QStringList ChEdit16Logic::FX_TYPE()
{
    // The position of each key in this list is the effect type's number.
    static const char *const keys[] = {"echoStr",   "reverbStr",  "distortionStr", "chorusStr",
                                       "wahStr",    "tremoloStr", "pitchShiftStr", "flangerStr"};
    QStringList out;
    for (const char *k : keys)
        out << trVelkor(QString::fromLatin1(k));
    return out;
}

bool ChEdit16Logic::getModeTypeSwitch(int type) const
{
    // Any channel other than 22 or 23, or a type outside the count, reads as off.
    const int fx = mChId - kFxFirst;
    if (fx < 0 || fx > 1 || type < 0 || type >= EffectModelVelkor::TypeCount)
        return false;
    return velkorDataManger().mEffectList[size_t(fx)].getSwitchByType(type) == 1;
}

bool ChEdit16Logic::getModeTypeSwitchMeeting(int type) const
{
    const int fx = mChId - kFxFirst;
    if (fx < 0 || fx > 1 || type < 0 || type >= EffectMeetingModel::TypeCount)
        return false;
    return velkorDataManger().mEffectMeetingList[size_t(fx)].getSwitchByType(type) == 1;
}

// ---- summary column ----

std::vector<int> ChEdit16Logic::tileModules() const
{
    // The fixed order of the tiles; modules not enabled for this channel are left out.
    static constexpr int order[] = {1, 2, 12, 3, 9, 4, 5, 11, 6, 7, 8, 10};
    std::vector<int> out;
    for (int m : order)
        if (functionEnable(m))
            out.push_back(m);
    return out;
}

ChEdit16Logic::TileDecoration ChEdit16Logic::getLeftTabBarDecoration(int module) const
{
    const int stored = velkorDataManger().mEditTabIndex;
    TileDecoration d;
    // The groups tile also shows selected when the label module is stored, since both use the same
    // controller.
    d.selected = stored == module || (module == kGroupsModule && stored == kLabelModule);
    if (module == kLabelModule)
        d.bottomRadius = 8;
    if ((module == 1 || module == 2) && d.selected)
        d.topRadius = 8;
    return d;
}

int ChEdit16Logic::inputPatchSource() const
{
    // An index the list does not hold reads as the empty slot.
    return at(velkorDataManger().mInputPatchList, mChId, DataMangerVelkor::EMPTY_SLOT);
}

QString ChEdit16Logic::getInputPatchStr() const
{
    const int s = inputPatchSource();
    // 255, "None" (28) and anything else outside the sources read as no source.
    if (s < 0 || s >= int(velkorDataManger().mPolarityList.size()))
        return QStringLiteral("---");
    return DataMangerVelkor::INPUT_PATCH_TITLES().value(s, QStringLiteral("---"));
}

bool ChEdit16Logic::isAGainBGain() const
{
    const int s = inputPatchSource();
    // Sources below MONO_CH_COUNT use the analog gain of the source; all others use the channel's
    // own digital gain.
    return s >= 0 && s < DataMangerVelkor::MONO_CH_COUNT;
}

double ChEdit16Logic::getInputPatchGainPro() const
{
    const auto &data = velkorDataManger();
    if (isAGainBGain())
        return Step::positionOf(at(data.mAnalogGainList, inputPatchSource()), EditInPatchLogic::kAnalogSteps);
    return Step::positionOf(at(data.mDigitalGainList, mChId), EditInPatchLogic::kDigitalSteps);
}

QString ChEdit16Logic::getInputPatchGainStr() const
{
    const auto &data = velkorDataManger();
    if (isAGainBGain())
        return QString::number(Step::shownValue(at(data.mAnalogGainList, inputPatchSource()), EditInPatchLogic::kAnalogSteps));
    // The digital gain is shown relative to kDigitalZero, so the step at that value reads 0.
    return QString::number(Step::shownValue(at(data.mDigitalGainList, mChId), EditInPatchLogic::kDigitalSteps)
                           - EditInPatchLogic::kDigitalZero);
}

bool ChEdit16Logic::getPhantomPowerVis() const { return isAGainBGain(); }

bool ChEdit16Logic::getPhantomPowerState() const
{
    return isAGainBGain() && at(velkorDataManger().mPhantomList, inputPatchSource()) == 1;
}

bool ChEdit16Logic::getPolarityState() const { return at(velkorDataManger().mPolarityList, inputPatchSource()) == 1; }

bool ChEdit16Logic::getFbaSwitch() const
{
    // FBA exists only for channel type 3, where the list is indexed by the channel's index, not
    // its id.
    if (mChType != 3)
        return false;
    const auto &list = velkorDataManger().mFbaList;
    return mChIndex >= 0 && mChIndex < int(list.size()) && list[size_t(mChIndex)].mOn == 1;
}

bool ChEdit16Logic::getEqEnable() const
{
    const auto *e = entryAt(velkorDataManger().mEqList, mChId);
    return e && e->mOn == 1;
}

std::vector<EqBaseModel *> ChEdit16Logic::getAllEqBaseList() const
{
    auto &data = velkorDataManger();
    std::vector<EqBaseModel *> out;
    // The EQ bands come first, then crossover filters: one for types 1 and 2, two for types 3 to
    // 5, none otherwise.
    if (mChId < 0 || mChId >= int(data.mEqList.size()))
        return out;
    for (auto &band : data.mEqList[size_t(mChId)].mBandList)
        out.push_back(&band);
    auto &xover = data.mXoverList[size_t(mChId)];
    if (mChType == 1 || mChType == 2)
        out.push_back(&xover[0]);
    else if (mChType >= 3 && mChType <= 5) {
        out.push_back(&xover[0]);
        out.push_back(&xover[1]);
    }
    return out;
}

int ChEdit16Logic::getGeqIndex() const
{
    // Type 3 uses its channel index; ids 24 and 25 use GEQ 6 and 7; any other channel gets -1,
    // which reads as a flat curve and off.
    if (mChType == 3)
        return mChIndex;
    if (mChId == 24 || mChId == 25)
        return mChId - 24 + 6;
    return -1;
}

std::array<int, 31> ChEdit16Logic::getGeqGainList() const
{
    const auto &list = velkorDataManger().mGeqModel.mGeqList;
    const int i = getGeqIndex();
    if (i < 0 || i >= int(list.size())) {
        std::array<int, 31> flat;
        flat.fill(GeqModelSingle::FLAT_GAIN);
        return flat;
    }
    return list[size_t(i)].mGainList;
}

bool ChEdit16Logic::getGeqEnable() const
{
    const auto &list = velkorDataManger().mGeqModel.mGeqList;
    const int i = getGeqIndex();
    return i >= 0 && i < int(list.size()) && list[size_t(i)].mOn == 1;
}

bool ChEdit16Logic::getNoiseGateEnable() const
{
    const auto *e = entryAt(velkorDataManger().mNoiseGateList, mChId);
    return e && e->mOn == 1;
}

QString ChEdit16Logic::getNoiseGateThresholdStr() const
{
    const auto *e = entryAt(velkorDataManger().mNoiseGateList, mChId);
    // The stepped threshold is shown shifted down by 100; compressor and auto gain shift by 54 and
    // 48.
    return e ? QString::number(Step::shownValue(e->mThreshold, EditNoiseGateLogic::kThresholdSpan) - 100) : QString();
}

double ChEdit16Logic::getNoiseGateRangPro() const
{
    const auto &list = velkorDataManger().mLevelModel.mGateLevelList;
    if (mChId < 0 || mChId >= int(list.size()))
        return 0;
    // The first byte, read as signed: any negative value other than the no-level marker lights the
    // gate fully.
    const int b = qint8(quint8(list[size_t(mChId)][0] & 0xFF));
    // "Nothing received" is no activity.
    return b < 0 && b != LevelModelVelkor::kNoLevel ? 1.0 : 0.0;
}

bool ChEdit16Logic::getCompressorEnable() const
{
    const auto *e = entryAt(velkorDataManger().mCompressorList, mChId);
    return e && e->mOn == 1;
}

QString ChEdit16Logic::getCompressorThresholdStr() const
{
    const auto *e = entryAt(velkorDataManger().mCompressorList, mChId);
    return e ? QString::number(Step::shownValue(e->mThreshold, EditCompressorLogic::kThresholdSpan) - 54) : QString();
}

double ChEdit16Logic::getCompressorThresholdPro() const
{
    const auto *e = entryAt(velkorDataManger().mCompressorList, mChId);
    return e ? Step::positionOf(e->mThreshold, EditCompressorLogic::kThresholdSpan) : 0.0;
}

// Channel id to the slot of the compressor and auto gain meter lists.
int ChEdit16Logic::_dynSlot() const { return EditAutoGainLogic::changeChidByChids(mChId); }

double ChEdit16Logic::getCompressorInputLevelPro() const
{
    const auto &list = velkorDataManger().mLevelModel.mCompressorLevelList;
    const int k = _dynSlot();
    // The compressor's input meter is byte 2 of the slot's entry; gain reduction is byte 0.
    return k >= 0 && k < int(list.size()) ? levelPro(list[size_t(k)][2]) : 0.0;
}

double ChEdit16Logic::getCompressorGRLevelPro() const
{
    const auto &list = velkorDataManger().mLevelModel.mCompressorLevelList;
    const int k = _dynSlot();
    return k >= 0 && k < int(list.size()) ? EditAutoGainLogic::gainReductionPro(qint8(quint8(list[size_t(k)][0] & 0xFF)))
                                          : 0.0;
}

bool ChEdit16Logic::getAutoGainEnable() const
{
    const auto *e = entryAt(velkorDataManger().mAutoGainList, mChId);
    return e && e->mOn == 1;
}

QString ChEdit16Logic::getAutoGainThresholdStr() const
{
    const auto *e = entryAt(velkorDataManger().mAutoGainList, mChId);
    return e ? QString::number(Step::shownValue(e->mThreshold, EditAutoGainLogic::kThresholdSpan) - 48) : QString();
}

double ChEdit16Logic::getAutoGainThresholdPro() const
{
    const auto *e = entryAt(velkorDataManger().mAutoGainList, mChId);
    return e ? Step::positionOf(e->mThreshold, EditAutoGainLogic::kThresholdSpan) : 0.0;
}

double ChEdit16Logic::getAutoGainInputLevelPro() const
{
    const auto &list = velkorDataManger().mLevelModel.mAutoGainLevelList;
    const int k = _dynSlot();
    // The auto gain list interleaves two values per slot: slot 3 reads input at 6 and gain
    // reduction at 7.
    return k >= 0 && 2 * k < int(list.size()) ? levelPro(list[size_t(2 * k)]) : 0.0;
}

double ChEdit16Logic::getAutoGainGRLevelPro() const
{
    const auto &list = velkorDataManger().mLevelModel.mAutoGainLevelList;
    const int k = _dynSlot();
    return k >= 0 && 2 * k + 1 < int(list.size()) ? levelPro(list[size_t(2 * k + 1)]) : 0.0;
}

bool ChEdit16Logic::getDelayEnable() const
{
    const auto *e = entryAt(velkorDataManger().mDelayList, mChId);
    return e && e->mOn == 1;
}

// Only channel types 2 and 5 show a second delay line.
bool ChEdit16Logic::getDelaySecondLineVis() const { return mChType == 2 || mChType == 5; }

QString ChEdit16Logic::getDelayValueStr(bool left) const
{
    const auto &list = velkorDataManger().mDelayList;
    if (mChId < 0 || mChId >= int(list.size()))
        return {};
    const qint64 samples = Step::shownValue(left ? list[size_t(mChId)].mLeft : list[size_t(mChId)].mRight,
                                            EditDelayLogic::kMaxSamples);
    // samples / 48 ms to two decimals, an exact half rounding up (binary formatting would not).
    const qint64 hundredths = (samples * 100 + 24) / 48;
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

std::vector<int> ChEdit16Logic::busSendRows() const
{
    // Each channel type sends to a range of rows ending at 10; any other type keeps last at -1 and
    // gets no rows.
    int first = 0, last = -1;
    switch (mChType) {
    case 1:
        first = 0, last = 10;
        break;
    case 2:
    case 6:
        first = 2, last = 10;
        break;
    case 3:
        first = 8, last = 10;
        break;
    case 5:
        first = 9, last = 10;
        break;
    default:
        break;
    }
    std::vector<int> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back(r);
    return rows;
}

QString ChEdit16Logic::busSendName(int row) { return ChTitleVelkor::BS_MIC_ABBREVIATION().value(row); }

namespace {
// The row names a bus channel id; the cell is the mixer matrix at this channel and that bus, both
// checked against the matrix size.
const MixerModelVelkor *sendCell(int chId, int row)
{
    const QList<int> buses = ChTitleVelkor::IN_BUS_SEND_CHID();
    if (row < 0 || row >= buses.size())
        return nullptr;
    const int bus = buses[row];
    const auto &matrix = velkorDataManger().mMixerList;
    if (chId < 0 || chId >= int(matrix.size()) || bus < 0 || bus >= int(matrix.size()))
        return nullptr;
    return &matrix[size_t(chId)][size_t(bus)];
}
} // namespace

double ChEdit16Logic::getBusSendPro(int row) const
{
    const MixerModelVelkor *cell = sendCell(mChId, row);
    return cell ? BusSendCellVelkor::levelPro(cell->mLevel) : 0.0;
}

ChEdit16Logic::BusImage ChEdit16Logic::getBusSendImage(int row) const
{
    const MixerModelVelkor *cell = sendCell(mChId, row);
    // An off or missing cell is Normal; an on cell is Orange when tapped, else Green.
    if (!cell || cell->mOn != 1)
        return BusImage::Normal;
    return cell->mTap == 1 ? BusImage::Orange : BusImage::Green;
}

int ChEdit16Logic::fxCellCount() const
{
    // A meeting device has its own effect type count and switch list.
    return velkorDataManger().getDeviceIsMeet() ? int(EffectMeetingModel::TypeCount) : int(EffectModelVelkor::TypeCount);
}

bool ChEdit16Logic::fxCellOn(int type) const
{
    return velkorDataManger().getDeviceIsMeet() ? getModeTypeSwitchMeeting(type) : getModeTypeSwitch(type);
}

bool ChEdit16Logic::getMuteGroupState(int group) const
{
    const auto &list = velkorDataManger().mMuteGroupList;
    return group >= 0 && group < int(list.size()) && list[size_t(group)].getMuteGroupState(mChId) == 1;
}

bool ChEdit16Logic::getDcaGroupState(int dca) const
{
    const auto &list = velkorDataManger().mDcaGroupList;
    return dca >= 0 && dca < int(list.size()) && list[size_t(dca)].getDcaGroupState(mChId) == 1;
}

bool ChEdit16Logic::getDcaGroupVisibitilty() const
{
    // Channel types 4, 5, 7 and 8 have no DCA groups.
    return mChType != 4 && mChType != 5 && mChType != 7 && mChType != 8;
}

QColor ChEdit16Logic::getLabelColor() const
{
    const int c = at(velkorDataManger().mColorList, mChId, -1);
    const auto &colors = DataConstantVelkor::mChColorList;
    // A colour index outside the table shows the neutral grey of an off state.
    return QColor::fromRgba(c >= 0 && c < int(colors.size()) ? colors[size_t(c)] : 0xff838998);
}

QString ChEdit16Logic::getCustomizeChName() const
{
    const QString name = velkorDataManger().getLabelName(mChId).trimmed();
    // A blank or whitespace-only label falls back to the channel's fixed title.
    return name.isEmpty() ? getChTitleStr() : name;
}

QString ChEdit16Logic::getChTitleStr() const { return ChTitleVelkor::UI_CH_TITLE().value(mChId); }

QString ChEdit16Logic::getLabelIconPath() const
{
    // A channel without an icon entry passes -1 to the icon lookup.
    return ChTitleSound16Page::iconPathForIndex(at(velkorDataManger().mIconList, mChId, -1));
}

bool ChEdit16Logic::getSoundVisibiliy() const
{
    // Channel types 4, 6, 7 and 8 have no balance control.
    return mChType != 4 && mChType != 6 && mChType != 7 && mChType != 8;
}

double ChEdit16Logic::getSoundValueByPosition() const
{
    return Step::positionOf(velkorDataManger().mBalanceModel.getBalanceState(mChId), EditLabelLogic::kBalanceSpan);
}
