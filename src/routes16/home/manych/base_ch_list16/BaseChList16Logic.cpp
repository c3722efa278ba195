/*
 * Answers every query a channel strip makes and carries out every strip action for one layer page,
 * each time going from the page index and slot to the channel id held in the shared mixer state.
 * Queries turn that channel into its kind, meter slots, pan, icon, colour and names. Actions write
 * the new value into the mixer state, then ask for redraws by region id: one strip, a list of
 * strips, all nine, or the meters. onReady subscribes to connection and level events and onClose
 * removes both subscriptions. Only the double-tap time is kept between calls.
 */
#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "modelsVelkor/ChKindVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "utilsVelkor/FaderStepVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {
// Values compared against ChKindVelkor's type; a kind of 0 is treated apart from every named kind
// by the visibility queries below.
enum Kind { kInput = 1, kStereo = 2, kAux = 3, kMatrix = 4, kMain = 5, kFx = 6, kMonitor = 7, kDca = 8 };

constexpr int kEmpty = DataMangerVelkor::EMPTY_SLOT;
constexpr int kMonitorId = 34;
constexpr int kHeadphoneLevelModule = 33;

int kindOf(int ch) { return ChKindVelkor::of(ch).type; }

// Meter slot pairs: a stereo pair and MAIN read both of their levels, MONITOR its own two slots.
int leftLevelSlot(int ch)
{
    // Paired channels share a meter pair: 17 & ~1 gives 16, so 16 and 17 both read 16 on the left
    // and, through ch | 1, 17 on the right.
    if (ch >= 16 && ch <= 21)
        return ch & ~1;
    if (ch == 24 || ch == 25)
        return 24;
    return ch;
}

int rightLevelSlot(int ch)
{
    if (ch >= 16 && ch <= 21)
        return ch | 1;
    if (ch == 24 || ch == 25)
        return 25;
    // MONITOR keeps its own id on the left and reads 35 on the right; any other channel shows its
    // own level on both sides.
    if (ch == kMonitorId)
        return 35;
    return ch;
}

// The other side of a stereo pair, or -1.
int stereoPartner(int ch)
{
    // Flipping the low bit swaps within a pair, e.g. 18 gives 19 and 25 gives 24.
    if ((ch >= 16 && ch <= 21) || ch == 24 || ch == 25)
        return ch ^ 1;
    return -1;
}
} // namespace

BaseChList16Logic::BaseChList16Logic(int pageIndex) : mPageIndex(pageIndex) {}

BaseChList16Logic::~BaseChList16Logic() = default;

int BaseChList16Logic::itemSel() const
{
    const auto &list = velkorDataManger().mItemSelList;
    // A page index outside the stored list reads as slot 0, so callers always get a usable slot.
    return mPageIndex >= 0 && mPageIndex < int(list.size()) ? list[size_t(mPageIndex)] : 0;
}

void BaseChList16Logic::setItemSel(int slot)
{
    auto &list = velkorDataManger().mItemSelList;
    // Writes with a bad page index or a slot outside 0..8 are dropped, so the stored selection
    // stays in range.
    if (mPageIndex >= 0 && mPageIndex < int(list.size()) && slot >= 0 && slot < kSlots)
        list[size_t(mPageIndex)] = slot;
}

int BaseChList16Logic::chId(int slot) const { return velkorDataManger().getBaseChIdByPageIndex(mPageIndex, slot); }

// ---- queries ----

bool BaseChList16Logic::getVisibilityItem(int slot) const { return chId(slot) != kEmpty; }

QString BaseChList16Logic::getGainStr(int slot) const { return velkorDataManger().getChGainString(chId(slot)); }

double BaseChList16Logic::getGainValue(int slot) const
{
    const int ch = chId(slot);
    if (ch == kEmpty)
        return 0;
    return FaderStepVelkor::positionOf(velkorDataManger().mFaderList[size_t(ch)]);
}

bool BaseChList16Logic::getLeftLevelVisibility(int slot) const
{
    const int kind = kindOf(chId(slot));
    // DCA strips and channels of kind 0 show no meter at all; only stereo, MAIN and MONITOR add
    // the right one.
    return kind != 0 && kind != kDca;
}

bool BaseChList16Logic::getRightVisibility(int slot) const
{
    const int kind = kindOf(chId(slot));
    return kind == kStereo || kind == kMain || kind == kMonitor;
}

double BaseChList16Logic::getLevelLeftProgress(int slot) const
{
    const int ch = chId(slot);
    return ch == kEmpty ? 0 : velkorDataManger().getChLevelByChId(leftLevelSlot(ch));
}

double BaseChList16Logic::getLevelRightProgress(int slot) const
{
    const int ch = chId(slot);
    return ch == kEmpty ? 0 : velkorDataManger().getChLevelByChId(rightLevelSlot(ch));
}

bool BaseChList16Logic::getMuteSate(int slot) const
{
    return velkorDataManger().mMuteModel.getMuteState(chId(slot)) == 1;
}

bool BaseChList16Logic::getMonitorState(int slot) const
{
    const int ch = chId(slot);
    // The bounds check comes first so that the solo list is only indexed for mixing channels.
    return ch < DataMangerVelkor::MIX_CH_COUNT && velkorDataManger().mSoloList[size_t(ch)] == 1;
}

bool BaseChList16Logic::getMonitorVisibility(int slot) const { return chId(slot) < DataMangerVelkor::MIX_CH_COUNT; }

bool BaseChList16Logic::getSoundVisible(int slot) const
{
    const int kind = kindOf(chId(slot));
    return kind == kInput || kind == kStereo || kind == kAux || kind == kMain;
}

double BaseChList16Logic::getSoundValueByPosition(int slot) const
{
    const int pan = velkorDataManger().mBalanceModel.getBalanceState(chId(slot));
    return SliderStepVelkor::positionOf(pan, 100);
}

QString BaseChList16Logic::getIconPath(int slot) const
{
    const int ch = chId(slot);
    const int icon = ch == kEmpty ? 0 : velkorDataManger().mIconList[size_t(ch)];
    // An icon index the mixer sent outside the table shows no icon.
    return DataConstantVelkor::CH_ICON_LIST().value(icon);
}

QString BaseChList16Logic::getChFixedTitle(int slot) const { return DataMangerVelkor::getChFixedTitleStr(chId(slot)); }

QString BaseChList16Logic::getCustomizeChName(int slot) const
{
    const int ch = chId(slot);
    return ch == kEmpty ? QString() : velkorDataManger().getLabelName(ch);
}

QColor BaseChList16Logic::getChBottomColor(int slot) const
{
    const int ch = chId(slot);
    const int colour = ch == kEmpty ? 0 : velkorDataManger().mColorList[size_t(ch)];
    const auto &list = DataConstantVelkor::mChColorList;
    // A colour index outside the table falls back to a neutral grey box.
    if (colour < 0 || colour >= int(list.size()))
        return QColor::fromRgba(0xFF838998);
    return QColor::fromRgba(list[size_t(colour)]);
}

// ---- actions ----

void BaseChList16Logic::clickItem(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    auto &data = velkorDataManger();
    const int ch = chId(slot);
    // The old selection is read before the new one is stored, so both strips redraw, one to drop
    // its frame and one to gain it.
    const int previous = itemSel();
    setItemSel(slot);
    updateByPosition({slot, previous});

    const qint64 now = mClock();
    if (!mLastTapTime) {
        mLastTapTime = now;
    } else if (now - *mLastTapTime < kDoubleTapMicros && previous == slot) {
        // The stored time stays: the tap that opened the editor starts no new window.
        data.mEditChId = ch;
        data.mEditPageIndex = mPageIndex;
        data.mEditPosition = slot;
        eventBusVelkor().emitNew<ChChangeEven>(true);
    } else {
        mLastTapTime = now;
    }
    // Every tap, single or double, also sets the mixer-wide selected channel.
    data.mSelectChId = ch;
}

void BaseChList16Logic::clickName(int slot)
{
    const int ch = chId(slot);
    const int other = stereoPartner(ch);
    // Channels outside a pair behave as a tap on the strip itself.
    if (other < 0) {
        clickItem(slot);
        return;
    }
    // A paired strip switches to its partner in place, e.g. 16 becomes 17, so only this strip
    // needs a redraw.
    velkorDataManger().setBaseChIdByPageIndex(mPageIndex, slot, other);
    updateByPosition({slot});
}

void BaseChList16Logic::clickMute(int slot)
{
    const int ch = chId(slot);
    if (ch == kEmpty)
        return;
    auto &data = velkorDataManger();
    data.mMuteModel.setValueByChId(ch, getMuteSate(slot) ? 0 : 1, true);
    // Clearing the tap time means a mute tap between two strip taps never counts as a double tap.
    mLastTapTime.reset();
    // A non-negative result from checkChLink redraws all nine strips; otherwise only this strip
    // redraws.
    if (data.checkChLink(ch) >= 0)
        refreshAllWidget();
    else
        updateByPosition({slot});
}

void BaseChList16Logic::clickMonitor(int slot)
{
    if (!getMonitorVisibility(slot))
        return;
    const int ch = chId(slot);
    auto &data = velkorDataManger();
    // Solo flips between 0 and 1 from the state just read; slots outside the mixing channels
    // return early above.
    data.setChSoloValue(ch, getMonitorState(slot) ? 0 : 1, true);
    data.checkChLink(ch);
    refreshAllWidget();
    mLastTapTime.reset();
}

void BaseChList16Logic::setGainValue(int slot, double value)
{
    const int ch = chId(slot);
    const auto step = FaderStepVelkor::stepOf(value);
    // A fader position with no matching step, or an empty slot, is logged and leaves the mixer
    // state untouched.
    if (ch == kEmpty || !step) {
        LogUtils16::w(QStringLiteral("fader of slot %1 ignored").arg(slot));
        return;
    }
    auto &data = velkorDataManger();
    data.setChGainValue(ch, *step, true);
    // The MONITOR fader is the headphone level too; the mixer learns it from the fader frame.
    if (ch == kMonitorId)
        data.mSystemModel.setSystemDataByModule(kHeadphoneLevelModule, QByteArray(1, char(*step)), false);
    data.checkChLink(ch);
    refreshAllWidget();
}

void BaseChList16Logic::setSoundValue(int slot, double value)
{
    const int ch = chId(slot);
    // The pan is read on the same 100 scale that getSoundValueByPosition maps back to a position.
    const auto pan = SliderStepVelkor::finiteValueOf(value, 100);
    if (ch == kEmpty || !pan) {
        LogUtils16::w(QStringLiteral("pan of slot %1 ignored").arg(slot));
        return;
    }
    velkorDataManger().mBalanceModel.setValueByChId(ch, *pan, true);
    updateByPosition({slot});
}

// ---- redraws ----

void BaseChList16Logic::updateByPosition(const QList<int> &positions)
{
    // Slots outside 0..8 are skipped, so callers can pass a previous selection without checking
    // it.
    for (int slot : positions)
        if (slot >= 0 && slot < kSlots)
            update({itemId(slot)});
}

void BaseChList16Logic::refreshAllWidget()
{
    QStringList ids;
    for (int slot = 0; slot < kSlots; ++slot)
        ids << itemId(slot);
    update(ids);
}

void BaseChList16Logic::_refreshLevelWidget() { update({levelId}); }

// ---- lifecycle ----

void BaseChList16Logic::onReady()
{
    auto &bus = eventBusVelkor();
    // Only the connection-state event type triggers a full redraw; other events on this bus are
    // ignored here.
    mAllSub = bus.onEventBus(this, [this](const BusEvent &e) {
        if (typeid(e) == typeid(TcpStateEvent))
            refreshAllWidget();
    });
    // Level updates redraw only the meter region, never the strips.
    mLevelSub = bus.onEventBus<LevelModelVelkor>(this, [this](const LevelModelVelkor &) { _refreshLevelWidget(); });

    // Back on the strip of the selected channel; with several matches the last wins, with none
    // the page keeps its stored slot.
    const int selected = velkorDataManger().mSelectChId;
    for (int slot = 0; slot < kSlots; ++slot)
        if (chId(slot) == selected)
            setItemSel(slot);
    refreshAllWidget();
}

void BaseChList16Logic::onClose()
{
    auto &bus = eventBusVelkor();
    // Both subscriptions are reset after removal, so a second onClose, or one without onReady,
    // does nothing.
    if (mAllSub)
        bus.remove(*mAllSub);
    if (mLevelSub)
        bus.remove(*mLevelSub);
    mAllSub.reset();
    mLevelSub.reset();
}
