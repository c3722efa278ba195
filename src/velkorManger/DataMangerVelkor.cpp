/*
 * Holds the whole mixer state as one process-wide object: per-channel arrays and per-module
 * blocks, set to fresh-start defaults by initData. Replies and pushes enter through applyReadReply
 * and applyPush. These route by data type to the player, generator, system and scene-list models,
 * to the library lists, to a whole-state load through refreshSceneEachData, or to a single-module
 * push through updateSceneDataByModule, which then keeps a linked partner in step through
 * checkChLink. _fillWholeModule and _appendWholeModule must stay byte-for-byte mirrors, since the
 * scene layout spans drive both.
 */
#include "velkorManger/DataMangerVelkor.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/DataConstantVelkor.h"
#include "modelsVelkor/ChKindVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "utilsVelkor/ByteReaderVelkor.h"
#include "utilsVelkor/ByteWriterVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "utilsVelkor/FaderStepVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/ParseErrorVelkor.h"
#include "utilsVelkor/RecordListVelkor.h"
#include "velkorManger/SceneLayoutVelkor.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <algorithm>
#include <cmath>

namespace {

// Eight graphic equaliser blocks fill offsets 0..7 of module 19; offsets 8 and 9 address the
// main-link byte and the spare byte instead.
constexpr int GEQ_COUNT = 8;
constexpr int GEQ_MAIN_LINK_OFFSET = 8;
constexpr int GEQ_SPARE_OFFSET = 9;
// Offset 255 addresses a whole module rather than one entry of it.
constexpr int ALL_ENTRIES = 255;

// A push of the USB player, the signal generator or the system block: these mark a whole block
// in the offset byte, and only a single module fires the block's event.
template <class Model, class RefreshWhole>
void applyModulePush(Model &model, int module, int offset, const QByteArray &buf, RefreshWhole refreshWhole)
{
    // An empty payload with the whole-block offset falls through to setSystemDataByModule; a whole
    // reload returns before any event fires.
    if (offset == MessagePack::kWholeBlock && !buf.isEmpty()) {
        refreshWhole();
        return;
    }
    model.setSystemDataByModule(module, buf);
    eventBusVelkor().emitNew<Model>();
}

// Each block consumes its own bytes from the shared reader in array order, so the order here is
// the wire order.
template <class Block, std::size_t N>
void readBlocks(ByteReaderVelkor &r, std::array<Block, N> &blocks)
{
    for (auto &b : blocks)
        r.block(b);
}

template <class Block, std::size_t N>
void writeBlocks(ByteWriterVelkor &w, const std::array<Block, N> &blocks)
{
    for (const auto &b : blocks)
        w.block(b);
}

// One entry of a module: a block, or a group of blocks (a send row, a crossover pair).
template <class Block>
void readEntry(ByteReaderVelkor &r, Block &b)
{
    r.block(b);
}

// Overload resolution picks this form for array entries such as a mixer row or crossover pair, so
// blockEntry handles both kinds with one call.
template <class Block, std::size_t N>
void readEntry(ByteReaderVelkor &r, std::array<Block, N> &blocks)
{
    readBlocks(r, blocks);
}

template <class Block>
void writeEntry(ByteWriterVelkor &w, const Block &b)
{
    w.block(b);
}

template <class Block, std::size_t N>
void writeEntry(ByteWriterVelkor &w, const std::array<Block, N> &blocks)
{
    writeBlocks(w, blocks);
}

// Only the on, tap and level fields move; anything else in the cell keeps the destination's value.
void copyCell(MixerModelVelkor &to, const MixerModelVelkor &from)
{
    to.mOn = from.mOn;
    to.mTap = from.mTap;
    to.mLevel = from.mLevel;
}

template <class Block>
void copyBlock(Block &to, const Block &from)
{
    // Goes through the wire form, so exactly the fields of the block's layout are copied.
    to.refreshAllData(from.getAllData());
}

// Library lists: module 5 with a payload replaces the list; every frame fires a fresh entry.
template <class Entry>
void refreshLib(QList<Entry> &list, int module, const QByteArray &data)
{
    // Any other module, or an empty payload, keeps the list and still fires the event, whose
    // mOperation carries the module.
    if (module == MessagePack::kLibListModule && !data.isEmpty())
        list = RecordListVelkor::parse<Entry>(data);
    auto event = std::make_shared<Entry>();
    event->mOperation = module;
    eventBusVelkor().sendEmit(event);
}

// One piece of the console meter scale: from `base` twelfths, rising by one twelfth towards
// `upper` dB over `divisor` dB.
struct MeterSegment
{
    double upper;
    int base;
    double divisor;
};

// The divisor of the -20..-16 dB piece is 6, not its width: the fill jumps by 1/36 just above
// -20 dB, as the console draws it.
constexpr std::array<MeterSegment, 12> CONSOLE_METER_SCALE{{
    {-40, 0, 20},
    {-20, 1, 20},
    {-16, 2, 6},
    {-12, 3, 4},
    {-9, 4, 3},
    {-6, 5, 3},
    {-3, 6, 3},
    {0, 7, 3},
    {3, 8, 3},
    {6, 9, 3},
    {12, 10, 6},
    {15, 11, 3},
}};

// The notches of both feedback suppressors as a fresh start has them.
void initFbaNotches(std::array<QList<EqModelSingle>, 2> &lists)
{
    // Touches only notches already present: the constructor appends NOTCH_COUNT to each list
    // before initData, otherwise this loop would do nothing.
    for (int list = 0; list < 2; ++list) {
        for (int j = 0; j < lists[list].size(); ++j) {
            auto &notch = lists[list][j];
            notch.mType = 11;
            notch.mShelfSlope = 0;
            notch.mFbaSpeed = list == 0 ? 1 : 0;
            notch.mFre = (list == 0 && j == 0) ? 1000 : 0;
        }
    }
}

template <std::size_t N>
double levelFromList(const std::array<int, N> &list, int i)
{
    // An index outside the list reads as an empty meter.
    if (i < 0 || i >= int(N))
        return 0.0;
    return DataMangerVelkor::levelByteToFraction(list[std::size_t(i)]);
}

} // namespace

// ------------------------------------------------------------------------------------------
// Creation and defaults

DataMangerVelkor &DataMangerVelkor::velkorDataManger()
{
    // Created on first use and never deleted.
    static DataMangerVelkor *instance = new DataMangerVelkor();
    return *instance;
}

DataMangerVelkor::DataMangerVelkor()
{
    // Sets defaults that initData does not reset: each input patched to its own index, labels as
    // zero-filled fields, and NOTCH_COUNT notches per suppressor list.
    for (int i = 0; i < INPUT_CH_COUNT; ++i)
        mInputPatchList[i] = i;
    for (auto &label : mLabelList)
        label = QByteArray(LABEL_LENGTH, '\0');
    mColorList.fill(9);
    for (auto &page : mLayerList)
        page.fill(EMPTY_SLOT);
    mOutputPatchList.fill(255);
    for (auto &notches : mFbaNotchList)
        for (int j = 0; j < NOTCH_COUNT; ++j)
            notches.append(EqModelSingle(true));
    // Runs last, so the layer pages filled with EMPTY_SLOT above are overwritten by the initial
    // layout.
    initData();
}

void DataMangerVelkor::initData()
{
    // No channel has had a preset loaded until the mixer says so.
    for (auto &list : mLibIndexList)
        list.fill(NO_PRESET);
    const auto layers = DataConstantVelkor::INIT_CH_LAYER;
    for (int p = 0; p < LAYER_PAGES; ++p)
        for (int s = 0; s < LAYER_SLOTS; ++s)
            mLayerList[p][s] = layers[p][s];
    for (auto &row : mMixerList)
        row.fill(MixerModelVelkor());
    _initAllChEqData();
    initFbaNotches(mFbaNotchList);
    _initAllChLabelName();
    mGeqModel.synchronizationFilter();

    const QString date = QStringLiteral("2024/04/03 12:11:33");
    // Appends four numbered placeholder entries to each library list; the lists are not cleared
    // first, so every call of initData adds four more.
    for (int n = 1; n <= 4; ++n) {
        mEqLibList.append(EqLibModel(n, QStringLiteral("EQ%1").arg(n), date));
        mNoiseGateLibList.append(NoiseGateLibModel(n, QStringLiteral("噪声门%1").arg(n), date));
        mGeqLibList.append(GeqLibModel(n, QStringLiteral("Geq%1").arg(n), date));
        mCompressorLibList.append(CompressorLibModel(n, QStringLiteral("压缩器%1").arg(n), date));
    }
}

void DataMangerVelkor::_initAllChEqData()
{
    // Only channels below MIX_CH_COUNT have an equaliser and crossover pair; both crossover
    // entries start with mState and mSlope 1 and differ in mFre and mType.
    for (int ch = 0; ch < MIX_CH_COUNT; ++ch) {
        initEqDataVelkor(ch);
        auto &hpf = mXoverList[ch][0];
        hpf.mState = 1;
        hpf.mFre = 0;
        hpf.mSpare4 = 0;
        hpf.mSlope = 1;
        hpf.mType = 0;
        auto &lpf = mXoverList[ch][1];
        lpf.mState = 1;
        lpf.mFre = 120;
        lpf.mSpare4 = 0;
        lpf.mSlope = 1;
        lpf.mType = 1;
    }
}

void DataMangerVelkor::_initAllChLabelName()
{
    const QStringList names = ChTitleVelkor::CH_FIXED_TITLE();
    // Fills as many labels as there are titles, up to CH_COUNT; the rest keep their zero fields.
    for (int ch = 0; ch < CH_COUNT && ch < names.size(); ++ch)
        mLabelList[ch] = HexUtils16::string2FixedField(names.at(ch), LABEL_LENGTH);
    mColorList[24] = 3;
    mColorList[25] = 3;
}

void DataMangerVelkor::initEqDataVelkor(int ch)
{
    if (ch < 0 || ch >= MIX_CH_COUNT) {
        LogUtils16::e(QStringLiteral("initEqDataVelkor: no equaliser for channel %1").arg(ch));
        return;
    }
    static constexpr std::array<int, 4> SHELF_SLOPE{1, 0, 0, 1};
    auto &bands = mEqList[ch].mBandList;
    for (int i = 0; i < 4; ++i) {
        auto &band = bands[i];
        band.mBandIndex = i;
        // The gain is kept as two little-endian bytes: 180 gives B4 00.
        band.mGainBytes = HexUtils16::numTo2ListInt(qint64(180));
        band.mQ = 12;
        band.mType = 0;
        band.mShelfSlope = SHELF_SLOPE[i];
        band.mFre = DefDataVelkor::EQ_FRE_INDEXVelkor[i];
    }
}

// ------------------------------------------------------------------------------------------
// Channel ids, kinds and layer pages

int DataMangerVelkor::chIdToTypeAndIndex(int ch, bool isType)
{
    const ChKindVelkor kind = ChKindVelkor::of(ch);
    return isType ? kind.type : kind.index;
}

int DataMangerVelkor::getBaseChIdByPageIndex(int page, int slot) const
{
    if (page < 0 || page >= LAYER_PAGES || slot < 0 || slot >= LAYER_SLOTS)
        return EMPTY_SLOT;
    const int ch = mLayerList[page][slot];
    // A slot value that names no channel reads as an empty slot, so no strip indexes with it.
    return (ch >= 0 && ch < CH_COUNT) ? ch : EMPTY_SLOT;
}

void DataMangerVelkor::setBaseChIdByPageIndex(int page, int slot, int ch, int srcIndex)
{
    if (page < 0 || page >= LAYER_PAGES || slot < 0 || slot >= LAYER_SLOTS) {
        LogUtils16::e(QStringLiteral("setBaseChIdByPageIndex: no slot %1/%2").arg(page).arg(slot));
        return;
    }
    auto &row = mLayerList[page];
    // Choosing 24 or 25 first rewrites every slot of the page that holds either to ch, so the page
    // keeps one MAIN id: a page with 24 in slot 3 ends with 25 in both slots when slot 5 is set to
    // 25.
    if (ch == 24 || ch == 25) {
        for (int &s : row)
            if (s == 24 || s == 25)
                s = ch;
    }
    // Any ch is stored, and readers see an id outside CH_COUNT as an empty slot. The page then
    // goes out through mMessagePack as module 7.
    row[slot] = ch;
    mMessagePack.sendSceneData(srcIndex, 7, page);
}

QString DataMangerVelkor::getChFixedTitleStr(int ch)
{
    // The range comes from the fixed titles while the text comes from the UI titles;
    // QStringList::value gives an empty text when the UI list is shorter.
    if (ch < 0 || ch >= ChTitleVelkor::CH_FIXED_TITLE().size())
        return QStringLiteral("无");
    return ChTitleVelkor::UI_CH_TITLE().value(ch);
}

QStringList DataMangerVelkor::INPUT_PATCH_TITLES()
{
    // Built once: the editor's summary column reads it on every meter frame.
    static const QStringList titles = [] {
        QStringList list;
        for (int i = 1; i <= 16; ++i)
            list << QStringLiteral("IN%1").arg(i);
        for (int i = 1; i <= 8; ++i)
            list << QStringLiteral("USB %1").arg(i);
        list << QStringLiteral("PB L") << QStringLiteral("PB R") << QStringLiteral("BT L") << QStringLiteral("BT R")
             << QStringLiteral("None");
        return list;
    }();
    return titles;
}

// ------------------------------------------------------------------------------------------
// Faders, solos, labels, mute groups

double DataMangerVelkor::getChGainValue(int ch) const
{
    if (ch < 0 || ch >= CH_COUNT)
        return 0.0;
    return double(mFaderList[ch]);
}

void DataMangerVelkor::setChGainValue(int ch, int value, bool isSend)
{
    if (ch < 0 || ch >= CH_COUNT) {
        LogUtils16::console(QStringLiteral("增益越界"));
        return;
    }
    // Stored whether or not it is sent; isSend only decides whether module 2 goes out for this
    // channel.
    mFaderList[ch] = value;
    if (isSend)
        mMessagePack.sendSceneData(ch, 2);
}

void DataMangerVelkor::setChSoloValue(int ch, int value, bool isSend)
{
    // Only mixable channels below MIX_CH_COUNT carry a solo, a narrower range than the fader's
    // CH_COUNT.
    if (ch < 0 || ch >= MIX_CH_COUNT) {
        LogUtils16::console(QStringLiteral("SOLO越界"));
        return;
    }
    mSoloList[ch] = value;
    if (isSend)
        mMessagePack.sendSceneData(ch, 1);
}

void DataMangerVelkor::setLabelName(int ch, const QString &name, bool send)
{
    if (ch < 0 || ch >= CH_COUNT) {
        LogUtils16::e(QStringLiteral("setLabelName: no channel %1").arg(ch));
        return;
    }
    // Cut at a character boundary so a long name never spills out of its 36-byte field.
    mLabelList[ch] = HexUtils16::string2FixedField(name, LABEL_LENGTH);
    if (send)
        mMessagePack.sendSceneData(ch, 4);
}

QString DataMangerVelkor::getLabelName(int ch) const
{
    if (ch < 0 || ch >= CH_COUNT)
        return QString();
    // Decoded for display only: a label that is blank or not valid UTF-8 reads empty.
    return HexUtils16::utf82StringOrEmpty(mLabelList[ch]);
}

void DataMangerVelkor::setChMuteByMuteGroupSwitch(int group, bool on)
{
    if (group < 0 || group >= int(mMuteGroupList.size()))
        return;
    // A group counts as switched on when its MuteGroup value in mSystemModel is 1, so the released
    // group must already read 0 there, or the loop below mutes its own members again.
    const auto switchedOn = [this](int k) { return mSystemModel.getValue(SystemModelVelkor::MuteGroup1 + k) == 1; };
    // Example: channel 3 is in groups 0 and 1, both on; releasing group 0 unmutes channel 3, then
    // group 1 mutes it again.
    for (int c : DataConstantVelkor::MUTE_GROUP_CONFIG_CHID) {
        if (mMuteGroupList[group].getMuteGroupState(c) == 1)
            mMuteModel.setValueByChId(c, on ? 1 : 0);
        if (on)
            continue;
        // Releasing a group re-asserts every group still on: their members are muted again,
        // also those the released group does not hold.
        for (int k = 0; k < int(mMuteGroupList.size()); ++k)
            if (mMuteGroupList[k].getMuteGroupState(c) == 1 && switchedOn(k))
                mMuteModel.setValueByChId(c, 1);
    }
}

// ------------------------------------------------------------------------------------------
// Stereo link synchronisation

int DataMangerVelkor::checkChLink(int ch)
{
    // The channel's own row is normalised first, linked or not; a mono channel outside a link
    // returns -1 after that.
    checkMixerData(ch);
    if (ch >= 0 && ch < MONO_CH_COUNT) {
        if (mLinkList[ch / 2] == 0)
            return -1;
        // Mono partners pair by the lowest bit, 4 with 5 and 7 with 6; the link byte for both sits
        // at ch / 2.
        const int p = ch ^ 1;
        LogUtils16::console(QStringLiteral("联调: %1 -> %2").arg(ch).arg(p));
        // The mono path copies levels, memberships, routing cells and processing blocks, but not
        // label, colour or icon, unlike the stereo path.
        mFaderList[p] = mFaderList[ch];
        mMuteModel.setValueByChId(p, mMuteModel.getMuteState(ch));
        // Analogue gain belongs to the physical input, not to the channel: the partner's input
        // keeps its own (the linked analogue move in the channel editor moves both).
        mDigitalGainList[p] = mDigitalGainList[ch];
        for (auto &group : mMuteGroupList)
            group.setValueByChId(p, group.getMuteGroupState(ch));
        for (auto &dca : mDcaGroupList) {
            dca.setValueByChId(p, dca.getDcaGroupState(ch));
            // Logs each DCA block as hex on every linked update.
            LogUtils16::console(QStringLiteral("DCA: ") + HexUtils16::uint8ListToHex(dca.getAllData()));
        }
        mSoloList[p] = mSoloList[ch];
        for (int j = 0; j < MIX_CH_COUNT; ++j)
            copyCell(mMixerList[p][j], mMixerList[ch][j]);
        copyBlock(mDelayList[p], mDelayList[ch]);
        copyBlock(mCompressorList[p], mCompressorList[ch]);
        copyBlock(mEqList[p], mEqList[ch]);
        copyBlock(mXoverList[p][0], mXoverList[ch][0]);
        copyBlock(mXoverList[p][1], mXoverList[ch][1]);
        copyBlock(mNoiseGateList[p], mNoiseGateList[ch]);
        copyBlock(mAutoGainList[p], mAutoGainList[ch]);
        return p;
    }
    // Stereo inputs and MAIN are kept in step on every call, without reading mLinkList.
    if (ch >= 16 && ch <= 21) {
        synchronizationLRChDataVelkor(ch, ch ^ 1, true);
        return ch ^ 1;
    }
    if (ch == 24 || ch == 25) {
        synchronizationLRChDataVelkor(ch, ch ^ 1, false);
        return ch ^ 1;
    }
    LogUtils16::console(QStringLiteral("通道不支持联调-%1").arg(ch));
    return -1;
}

void DataMangerVelkor::synchronizationLRChDataVelkor(int c, int p, bool isStereoInput)
{
    // Only pairs of stereo inputs (16..21) and MAIN (24, 25) come here.
    if (c < 16 || c > 25 || p < 16 || p > 25)
        return;
    // Copies from c to p, including label, icon and colour, which the mono path leaves alone.
    mFaderList[p] = mFaderList[c];
    mMuteModel.setValueByChId(p, mMuteModel.getMuteState(c));
    mSoloList[p] = mSoloList[c];
    mLabelList[p] = mLabelList[c];
    mIconList[p] = mIconList[c];
    mColorList[p] = mColorList[c];
    for (auto &group : mMuteGroupList)
        group.setValueByChId(p, group.getMuteGroupState(c));
    copyBlock(mCompressorList[p], mCompressorList[c]);

    auto &rowP = mMixerList[p];
    const auto &rowC = mMixerList[c];
    for (int j = 0; j < MIX_CH_COUNT; ++j)
        copyCell(rowP[j], rowC[j]);
    // After the full row copy, these pull c's second cell of each pair into p's first, so in p's
    // row cells 17 and 18, 19 and 20, 21 and 22, and 24 and 25 end up equal.
    copyCell(rowP[17], rowC[18]);
    copyCell(rowP[19], rowC[20]);
    copyCell(rowP[21], rowC[22]);
    copyCell(rowP[24], rowC[25]);

    copyBlock(mDelayList[p], mDelayList[c]);
    // DCA membership, noise gate and digital gain follow only between stereo inputs; MAIN keeps
    // its own.
    if (isStereoInput) {
        for (auto &dca : mDcaGroupList)
            dca.setValueByChId(p, dca.getDcaGroupState(c));
        copyBlock(mNoiseGateList[p], mNoiseGateList[c]);
        mDigitalGainList[p] = mDigitalGainList[c];
    }
    copyBlock(mEqList[p], mEqList[c]);
    copyBlock(mXoverList[p][0], mXoverList[c][0]);
    copyBlock(mXoverList[p][1], mXoverList[c][1]);
    if (!isStereoInput) {
        // Graphic equalisers 6 and 7 belong to MAIN L and MAIN R.
        auto &geqC = mGeqModel.mGeqList[c - 18];
        auto &geqP = mGeqModel.mGeqList[p - 18];
        // The on state always follows; the rest of the block follows only when mMainLink is 1,
        // after which synchronizationFilter runs.
        geqP.mOn = geqC.mOn;
        if (mGeqModel.mMainLink == 1) {
            copyBlock(geqP, geqC);
            mGeqModel.synchronizationFilter();
        }
    }
}

void DataMangerVelkor::checkMixerData(int ch)
{
    if (ch < 0 || ch >= MIX_CH_COUNT)
        return;
    auto &row = mMixerList[ch];
    // Within one row, cells 17, 19, 21 and 24 take the values of 18, 20, 22 and 25.
    copyCell(row[17], row[18]);
    copyCell(row[19], row[20]);
    copyCell(row[21], row[22]);
    copyCell(row[24], row[25]);
}

// ------------------------------------------------------------------------------------------
// Display scales

double DataMangerVelkor::levelByteToFraction(int levelByte)
{
    // The byte is read signed and shifted by 24 dB, so it spans -104..151: 0xE8 is -24 and reads
    // as 0 dB.
    const double level = double(qint8(quint8(levelByte & 0xFF))) + 24.0;
    if (level <= -60.0)
        return 0.0;
    // The first piece whose upper bound holds the level is used; the last piece takes every level
    // above 12 dB, with t capped at 1. At -50 dB, t = 1 - 10/20 = 0.5, giving 0.5/12; at 0 dB, t =
    // 1, giving 8/12.
    for (const auto &seg : CONSOLE_METER_SCALE) {
        if (level <= seg.upper || &seg == &CONSOLE_METER_SCALE.back()) {
            const double t = std::min(1.0, 1.0 - (seg.upper - level) / seg.divisor);
            return (seg.base + t) / 12.0;
        }
    }
    return 1.0;
}

double DataMangerVelkor::calculateValueToLevelVelkor(double x)
{
    // Piecewise linear: -60..-20 dB maps to 0..1/6, -20..-12 to 1/6..1/3, -12..6 to 1/3..5/6 and
    // 6..12 to 5/6..11/12; anything above 12, +infinity included, gives 1. At 0 dB: 1/3 + 0.5 x
    // 12/18 = 2/3.
    if (std::isnan(x) || x <= -60.0)
        return 0.0;
    if (x <= -20.0)
        return (1.0 / 6.0) * (1.0 - (-20.0 - x) / 40.0);
    if (x <= -12.0)
        return 1.0 / 6.0 + (1.0 / 6.0) * (1.0 - (-12.0 - x) / 8.0);
    if (x <= 6.0)
        return 1.0 / 3.0 + 0.5 * (x + 12.0) / 18.0;
    if (x <= 12.0)
        return 5.0 / 6.0 + (1.0 / 12.0) * (x - 6.0) / 6.0;
    return 1.0;
}

double DataMangerVelkor::getChLevelByChId(int i) const
{
    return levelFromList(mLevelModel.mChLevelList, i);
}

double DataMangerVelkor::getPlayerLevelPro(int i) const
{
    return levelFromList(mLevelModel.mSourceLevelList, i);
}

double DataMangerVelkor::getChAutoMixerLevelByChId(int i) const
{
    return levelFromList(mLevelModel.mAutoMixerLevelList, i);
}

QString DataMangerVelkor::getChGainString(int ch) const
{
    if (ch < 0 || ch >= CH_COUNT)
        return QString();
    // The step is clamped before conversion: 80 reads "0 dB" and a stored 95 reads "10 dB".
    return QString::number(FaderStepVelkor::dbOf(mFaderList[ch])) + QStringLiteral(" dB");
}

// ------------------------------------------------------------------------------------------
// Whole mixer state

void DataMangerVelkor::_fillWholeModule(int module, ByteReaderVelkor &r)
{
    // Reads the module's whole form from the shared reader, which advances past it; an unlisted
    // module number reads nothing. Every case must match _appendWholeModule byte for byte.
    switch (module) {
    case 0: r.block(mMuteModel); break;
    case 1: r.list(mSoloList); break;
    case 2: r.list(mFaderList); break;
    case 3: r.block(mBalanceModel); break;
    case 4:
        for (auto &label : mLabelList)
            r.bytes(label, LABEL_LENGTH);
        break;
    case 5: r.list(mColorList); break;
    case 6: r.list(mIconList); break;
    case 7:
        for (auto &page : mLayerList)
            r.list(page);
        break;
    case 8: r.list(mInputPatchList); break;
    case 9: r.list(mOutputPatchList); break;
    case 10: readBlocks(r, mMuteGroupList); break;
    case 11: r.list(mLinkList); break;
    case 12: readBlocks(r, mDcaGroupList); break;
    case 13: readBlocks(r, mCompressorList); break;
    case 14: r.list(mPhantomList); break;
    case 15: r.list(mPolarityList); break;
    case 16:
        for (auto &row : mMixerList)
            readBlocks(r, row);
        break;
    case 17: readBlocks(r, mDelayList); break;
    case 18: readBlocks(r, mNoiseGateList); break;
    case 19:
        r.block(mGeqModel);
        mGeqModel.synchronizationFilter();
        break;
    case 20: readBlocks(r, mEqList); break;
    case 21:
        for (auto &pair : mXoverList)
            readBlocks(r, pair);
        break;
    case 22: r.list(mAnalogGainList); break;
    case 23: r.list(mDigitalGainList); break;
    case 24:
        // The effect list is chosen by the device kind at the time of reading, so that kind must
        // be known before a state is parsed.
        if (getDeviceIsMeet())
            readBlocks(r, mEffectMeetingList);
        else
            readBlocks(r, mEffectList);
        break;
    case 25: r.block(mAutoMixerModel); break;
    case 32: readBlocks(r, mAutoGainList); break;
    case 33:
        readBlocks(r, mFbaList);
        // The notch graph draws with the suppressors' speeds: wherever the block arrives.
        updateFbaViewSpeed(0);
        updateFbaViewSpeed(1);
        break;
    case 34:
        for (auto &list : mLibIndexList)
            r.list(list);
        break;
    default: break;
    }
}

void DataMangerVelkor::_appendWholeModule(int module, ByteWriterVelkor &w) const
{
    // Writes the same bytes _fillWholeModule reads, in the same order; an unlisted module writes
    // nothing.
    switch (module) {
    case 0: w.block(mMuteModel); break;
    case 1: w.list(mSoloList); break;
    case 2: w.list(mFaderList); break;
    case 3: w.block(mBalanceModel); break;
    case 4:
        for (const auto &label : mLabelList)
            w.bytes(label, LABEL_LENGTH);
        break;
    case 5: w.list(mColorList); break;
    case 6: w.list(mIconList); break;
    case 7:
        for (const auto &page : mLayerList)
            w.list(page);
        break;
    case 8: w.list(mInputPatchList); break;
    case 9: w.list(mOutputPatchList); break;
    case 10: writeBlocks(w, mMuteGroupList); break;
    case 11: w.list(mLinkList); break;
    case 12: writeBlocks(w, mDcaGroupList); break;
    case 13: writeBlocks(w, mCompressorList); break;
    case 14: w.list(mPhantomList); break;
    case 15: w.list(mPolarityList); break;
    case 16:
        for (const auto &row : mMixerList)
            writeBlocks(w, row);
        break;
    case 17: writeBlocks(w, mDelayList); break;
    case 18: writeBlocks(w, mNoiseGateList); break;
    case 19: w.block(mGeqModel); break;
    case 20: writeBlocks(w, mEqList); break;
    case 21:
        for (const auto &pair : mXoverList)
            writeBlocks(w, pair);
        break;
    case 22: w.list(mAnalogGainList); break;
    case 23: w.list(mDigitalGainList); break;
    case 24:
        if (getDeviceIsMeet())
            writeBlocks(w, mEffectMeetingList);
        else
            writeBlocks(w, mEffectList);
        break;
    case 25: w.block(mAutoMixerModel); break;
    case 32: writeBlocks(w, mAutoGainList); break;
    case 33: writeBlocks(w, mFbaList); break;
    case 34:
        for (const auto &list : mLibIndexList)
            w.list(list);
        break;
    default: break;
    }
}

void DataMangerVelkor::refreshSceneEachData(const QByteArray &data)
{
    const bool meet = getDeviceIsMeet();
    // No length is required up front: each span is checked just before its module, so a short
    // state throws at the first module that does not fit, with the modules before it already
    // replaced.
    ByteReaderVelkor r(data, 0, "whole mixer state");
    const auto parse = [&](const SceneModuleSpan &span) {
        ParseErrorVelkor::checkLength(r.remaining(), span.size, "whole mixer state");
        _fillWholeModule(span.module, r);
    };
    for (const auto &span : SceneLayoutVelkor::COMMON_LAYOUT)
        parse(span);
    for (const auto &span : SceneLayoutVelkor::tail(meet))
        parse(span);

    // The current-preset table follows when the mixer sends it; list by list, so every
    // complete list is kept even when the table is cut short. A state without one says nothing
    // of what was loaded: no channel shows a preset then, rather than the first of each list.
    if (r.remaining() == 0) {
        for (auto &list : mLibIndexList)
            list.fill(NO_PRESET);
    } else {
        for (auto &list : mLibIndexList) {
            // Each list needs CH_COUNT bytes; a cut-short table throws after keeping the lists
            // read so far.
            ParseErrorVelkor::checkLength(r.remaining(), CH_COUNT, "current-preset table");
            r.list(list);
        }
    }
}

QByteArray DataMangerVelkor::getCurrentSceneData() const
{
    const bool meet = getDeviceIsMeet();
    // Sized by the layout for this device kind and written in the parser's span order.
    ByteWriterVelkor w(SceneLayoutVelkor::wholeSize(meet));
    for (const auto &span : SceneLayoutVelkor::COMMON_LAYOUT)
        _appendWholeModule(span.module, w);
    for (const auto &span : SceneLayoutVelkor::tail(meet))
        _appendWholeModule(span.module, w);
    return w.result();
}

QByteArray DataMangerVelkor::getSceneDataByChAndModule(int ch, int module, int offset) const
{
    // Offset 255 asks for the whole module; otherwise an offset or channel outside its list gives
    // an empty result.
    const bool all = offset == ALL_ENTRIES;
    const bool chOk = ch >= 0 && ch < CH_COUNT;
    ByteWriterVelkor w;
    // Whole form, or the entry the offset selects; nothing for an entry that does not exist.
    const auto entry = [&](const auto &list) {
        if (all)
            _appendWholeModule(module, w);
        else if (offset >= 0 && offset < int(list.size()))
            w.u8(list[std::size_t(offset)]);
    };
    const auto block = [&](const auto &blocks) {
        if (all)
            _appendWholeModule(module, w);
        else if (offset >= 0 && offset < int(blocks.size()))
            writeEntry(w, blocks[std::size_t(offset)]);
    };

    switch (module) {
    // Modules 0, 2 and 3 ignore the offset and answer one byte for ch; getChGainValue gives 0 for
    // a channel out of range.
    case 0: w.u8(mMuteModel.getMuteState(ch)); break;
    case 1:
        if (all)
            _appendWholeModule(1, w);
        else if (ch >= 0 && ch < MIX_CH_COUNT)
            w.u8(mSoloList[ch]);
        break;
    // Answers the stored fader step, not decibels.
    case 2: w.u8(int(getChGainValue(ch))); break;
    case 3: w.u8(mBalanceModel.getBalanceState(ch)); break;
    case 4:
        if (all)
            _appendWholeModule(4, w);
        else if (chOk)
            w.bytes(mLabelList[ch], LABEL_LENGTH);
        break;
    case 5:
    case 6:
        if (all)
            _appendWholeModule(module, w);
        else if (chOk)
            w.u8(module == 5 ? mColorList[ch] : mIconList[ch]);
        break;
    case 7:
        if (all)
            _appendWholeModule(7, w);
        else if (offset >= 0 && offset < LAYER_PAGES)
            w.list(mLayerList[offset]);
        break;
    case 8: entry(mInputPatchList); break;
    case 9: entry(mOutputPatchList); break;
    case 11: entry(mLinkList); break;
    case 14: entry(mPhantomList); break;
    case 15: entry(mPolarityList); break;
    case 22: entry(mAnalogGainList); break;
    case 23: entry(mDigitalGainList); break;
    case 10: block(mMuteGroupList); break;
    case 12: block(mDcaGroupList); break;
    case 13: block(mCompressorList); break;
    // A mixer row goes out as all of its MIX_CH_COUNT cells through the array form of writeEntry,
    // and a crossover entry as its two blocks.
    case 16: block(mMixerList); break;
    case 17: block(mDelayList); break;
    case 18: block(mNoiseGateList); break;
    case 20: block(mEqList); break;
    case 21: block(mXoverList); break;
    // Offsets 0..7 give one equaliser block and offsets 8 and 9 a single byte; the whole form,
    // offset 255, gives nothing here.
    case 19:
        if (offset == GEQ_MAIN_LINK_OFFSET)
            w.u8(mGeqModel.mMainLink);
        else if (offset == GEQ_SPARE_OFFSET)
            w.u8(mGeqModel.mSpare505);
        else if (offset >= 0 && offset < GEQ_COUNT)
            w.block(mGeqModel.mGeqList[offset]);
        break;
    case 24:
        if (getDeviceIsMeet())
            block(mEffectMeetingList);
        else
            block(mEffectList);
        break;
    // The automatic mixer always answers its whole block, whatever the offset.
    case 25: w.block(mAutoMixerModel); break;
    case 32:
        // Modules 32 and 33 answer single entries only; their whole form is empty.
        if (!all)
            block(mAutoGainList);
        break;
    case 33:
        if (!all)
            block(mFbaList);
        break;
    default: break;
    }
    return w.result();
}

int DataMangerVelkor::_pushedChannel(int module, int ch, int offset)
{
    // Returns the channel whose linked partner must follow the push, or -1: module 17 with offset
    // 3 gives 3, module 17 with offset 255 gives -1, and module 0 gives ch whatever the offset.
    switch (module) {
    case 0: case 1: case 2: case 3: case 4:
        return ch;
    case 5: case 6:
        // Only ever pushed whole: the source index names no channel whose partner must follow.
        return offset == ALL_ENTRIES ? -1 : ch;
    case 13: case 16: case 17: case 18: case 20: case 21: case 23: case 32:
        return offset == ALL_ENTRIES ? -1 : offset;
    default:
        return -1;
    }
}

void DataMangerVelkor::updateSceneDataByModule(int module, int ch, int offset, const QByteArray &data)
{
    if (data.isEmpty())
        return;
    // b0 is the payload's first byte, the value of every single-byte entry.
    const bool all = offset == ALL_ENTRIES;
    const int b0 = quint8(data.at(0));

    // Whole form: the payload must hold the whole module.
    const auto whole = [&](int size) {
        ByteReaderVelkor r(data, size, "pushed module");
        _fillWholeModule(module, r);
    };
    // Throws for an offset outside 0..count - 1 before any entry changes.
    const auto index = [&](int count) { ParseErrorVelkor::checkIndex(offset, count, "module offset"); };
    // The entry the offset selects, or the whole module for offset 255.
    const auto listEntry = [&](auto &list) {
        if (all) {
            whole(int(list.size()));
        } else {
            index(int(list.size()));
            // A list entry takes b0 only; any bytes after the first are ignored.
            list[std::size_t(offset)] = b0;
        }
    };
    const auto blockEntry = [&](auto &entries, int size) {
        if (all) {
            // The whole form needs entries x size bytes; for module 21, each channel's pair counts
            // as twice the crossover length.
            whole(int(entries.size()) * size);
        } else {
            index(int(entries.size()));
            ByteReaderVelkor r(data, size, "pushed entry");
            readEntry(r, entries[std::size_t(offset)]);
        }
    };

    switch (module) {
    case 0: mMuteModel.setValueByChId(ch, b0); break;
    case 1: setChSoloValue(ch, b0); break;
    case 2: setChGainValue(ch, b0); break;
    case 3: mBalanceModel.setValueByChId(ch, b0); break;
    case 4:
        // Checked here because ch indexes mLabelList directly; a bad channel throws.
        ParseErrorVelkor::checkIndex(ch, CH_COUNT, "label channel");
        // Kept byte for byte as the mixer sent it (spaces, bytes that are no UTF-8): scene files
        // carry the label on unchanged. It is decoded only for display.
        mLabelList[ch] = data.left(LABEL_LENGTH).leftJustified(LABEL_LENGTH, '\0', true);
        break;
    case 5:
    case 6:
        // Colours and icons take only the whole form, CH_COUNT bytes; a single entry is logged and
        // changes nothing.
        if (all)
            whole(CH_COUNT);
        else
            LogUtils16::e(QStringLiteral("module %1 carries no single entry").arg(module));
        break;
    case 7:
        if (all) {
            whole(LAYER_PAGES * LAYER_SLOTS);
        } else {
            index(LAYER_PAGES);
            ByteReaderVelkor r(data, LAYER_SLOTS, "layer page");
            r.list(mLayerList[offset]);
        }
        // A page change can move the strip being edited, so its channel is looked up again, and
        // ChChangeEven fires after every module 7 push.
        mEditChId = getBaseChIdByPageIndex(mEditPageIndex, mEditPosition);
        eventBusVelkor().emitNew<ChChangeEven>(false);
        break;
    case 8: listEntry(mInputPatchList); break;
    case 9: listEntry(mOutputPatchList); break;
    case 11: listEntry(mLinkList); break;
    case 14: listEntry(mPhantomList); break;
    case 15: listEntry(mPolarityList); break;
    case 22: listEntry(mAnalogGainList); break;
    case 23: listEntry(mDigitalGainList); break;
    case 10: blockEntry(mMuteGroupList, MuteGroupVelkor::DATA_LENGHT); break;
    case 12: blockEntry(mDcaGroupList, DcaGroupVelkor::DATA_LENGHT); break;
    case 13: blockEntry(mCompressorList, CompressorModelVelkor::DATA_LENGHT); break;
    case 16: blockEntry(mMixerList, MIX_CH_COUNT * MixerModelVelkor::DATA_LENGHT); break;
    case 17: blockEntry(mDelayList, DelayModelVelkor::DATA_LENGHT); break;
    case 18: blockEntry(mNoiseGateList, NoiseGateModelVelkor::DATA_LENGHT); break;
    case 20: blockEntry(mEqList, EqModelVelkor::DATA_LENGHT); break;
    case 21: blockEntry(mXoverList, 2 * XoverModelVelkor::DATA_LENGHT); break;
    case 32: blockEntry(mAutoGainList, AutoGainModelVelkor::DATA_LENGHT); break;
    case 19:
        if (all) {
            whole(GeqModelVelkor::DATA_LENGHT);
        } else if (offset == GEQ_SPARE_OFFSET) {
            mGeqModel.mSpare505 = b0;
        } else if (offset == GEQ_MAIN_LINK_OFFSET) {
            mGeqModel.mMainLink = b0;
            // After the main-link byte is stored, the pushed channel is synced with its partner.
            checkChLink(ch);
        } else {
            index(GEQ_COUNT);
            ByteReaderVelkor r(data, GeqModelSingle::DATA_LENGHT, "graphic equaliser");
            r.block(mGeqModel.mGeqList[offset]);
            // A change to block 6 or 7 resyncs MAIN L or MAIN R before synchronizationFilter runs;
            // _pushedChannel gives -1 for module 19, so no second sync follows.
            if (offset == 6)
                checkChLink(24);
            else if (offset == 7)
                checkChLink(25);
            mGeqModel.synchronizationFilter();
        }
        break;
    case 24:
        if (getDeviceIsMeet())
            blockEntry(mEffectMeetingList, EffectMeetingModel::DATA_LENGHT);
        else
            blockEntry(mEffectList, EffectModelVelkor::DATA_LENGHT);
        break;
    // Read whole whatever the offset, as the answering side writes it.
    case 25: {
        ByteReaderVelkor r(data, AutoMixerModelVelkor::DATA_LENGHT, "automatic mixer");
        r.block(mAutoMixerModel);
        break;
    }
    case 33:
        blockEntry(mFbaList, FbaModelVelkor::DATA_LENGHT);
        // Only a single entry updates its speeds here; the whole form updates both inside
        // _fillWholeModule.
        if (!all)
            updateFbaViewSpeed(offset);
        break;
    case 34:
        if (all) {
            // Four current-preset lists of CH_COUNT bytes each.
            whole(4 * CH_COUNT);
        } else {
            index(4);
            ByteReaderVelkor r(data, CH_COUNT, "current-preset list");
            r.list(mLibIndexList[offset]);
        }
        break;
    default: break;
    }

    // Keep the linked partner of the channel this push addressed in step. Modules that do not
    // address a channel (groups, pages, patches, effects, ...) synchronise nothing: their offset
    // is a group, page or list position, not a channel.
    const int target = _pushedChannel(module, ch, offset);
    // Runs after the store, so the partner copies the new value; the stereo and MAIN pairs follow
    // even without a link byte.
    if (target >= 0)
        checkChLink(target);
}

// ------------------------------------------------------------------------------------------
// Feedback suppressor views

void DataMangerVelkor::updateFbaViewSpeed(int index)
{
    // Every notch of list index takes that suppressor's speed; an index outside mFbaList changes
    // nothing.
    if (index < 0 || index >= int(mFbaList.size()))
        return;
    for (auto &notch : mFbaNotchList[index])
        notch.mFbaSpeed = mFbaList[index].mSpeed;
}

void DataMangerVelkor::updateFbaViewFre(const QByteArray &bytes)
{
    // AUX1's 24 notches first, then AUX2's; each frequency a big-endian double.
    ByteReaderVelkor reader(bytes, 2 * NOTCH_COUNT * 8, "notch frequencies");
    for (auto &notches : mFbaNotchList)
        for (auto &notch : notches)
            notch.refreshFbaFre(reader);
}

// ------------------------------------------------------------------------------------------
// Preset libraries

void DataMangerVelkor::refreshEffectLib(int module, const QByteArray &data)
{
    refreshLib(mEffectLibList, module, data);
}

void DataMangerVelkor::refreshEqLib(int module, const QByteArray &data)
{
    refreshLib(mEqLibList, module, data);
    // The equaliser library also fires SceneDataEvent after its own entry event.
    eventBusVelkor().emitNew<SceneDataEvent>();
}

void DataMangerVelkor::refreshCompressorLib(int module, const QByteArray &data)
{
    refreshLib(mCompressorLibList, module, data);
}

void DataMangerVelkor::refreshNoiseGateLib(int module, const QByteArray &data)
{
    refreshLib(mNoiseGateLibList, module, data);
}

void DataMangerVelkor::refreshGeqLib(int module, const QByteArray &data)
{
    refreshLib(mGeqLibList, module, data);
}

// ------------------------------------------------------------------------------------------
// Receive path dispatch

void DataMangerVelkor::_loadWholeState(const QByteArray &buf)
{
    // refreshSceneEachData may throw part way; the event below then does not fire.
    refreshSceneEachData(buf);
    // Every open screen redraws from the new state: one that kept showing the old values would
    // act on them at the next tap and undo what the mixer just loaded.
    eventBusVelkor().emitNew<SceneDataEvent>();
}

void DataMangerVelkor::applyReadReply(int dataType, int module, const QByteArray &buf)
{
    // Players, the signal generator, the whole state and the scene list are taken only from a
    // whole-block reply with a payload; any other reply of those types changes nothing.
    const bool whole = module == MessagePack::kWholeBlock && !buf.isEmpty();
    switch (dataType) {
    case MessagePack::kMusicPlayer:
        if (whole)
            mMusicPlayerModel.refreshAllData(buf);
        break;
    case MessagePack::kBlePlayer:
        if (whole)
            mBlePlayerModel.refreshAllData(buf);
        break;
    case MessagePack::kSignalGenerator:
        if (whole)
            mSignalGeneratorModel.refreshAllData(buf);
        break;
    case MessagePack::kScene:
        if (whole)
            _loadWholeState(buf);
        break;
    case MessagePack::kSystem:
        // Whole or not: the reply is the block.
        mSystemModel.refreshAllData(buf, getDeviceIsMeet());
        break;
    case MessagePack::kSceneList:
        if (whole)
            mSceneModel.refreshAllData(buf);
        break;
    // Any other data type goes to the libraries; an unknown one is ignored there.
    default: _refreshLibrary(dataType, module, buf); break;
    }
}

void DataMangerVelkor::applyPush(int dataType, int module, int srcIndex, int offset, const QByteArray &buf)
{
    constexpr int WHOLE = MessagePack::kWholeBlock;
    auto &bus = eventBusVelkor();
    switch (dataType) {
    case MessagePack::kMusicPlayer:
        applyModulePush(mMusicPlayerModel, module, offset, buf, [&] { mMusicPlayerModel.refreshAllData(buf); });
        break;
    case MessagePack::kBlePlayer:
        // Unlike applyModulePush, the module decides here, and the event fires for every push,
        // whole or not.
        if (module != WHOLE)
            mBlePlayerModel.setSystemDataByModule(module, buf);
        else if (!buf.isEmpty())
            mBlePlayerModel.refreshAllData(buf);
        bus.emitNew<BlePlayerModelVelkor>();
        break;
    case MessagePack::kSignalGenerator:
        applyModulePush(mSignalGeneratorModel, module, offset, buf,
                        [&] { mSignalGeneratorModel.refreshAllData(buf); });
        break;
    case MessagePack::kScene:
        // A single-module push goes through updateSceneDataByModule and its link sync before the
        // redraw event.
        if (module == WHOLE && !buf.isEmpty()) {
            _loadWholeState(buf);
        } else {
            updateSceneDataByModule(module, srcIndex, offset, buf);
            bus.emitNew<SceneDataEvent>();
        }
        break;
    case MessagePack::kSystem:
        applyModulePush(mSystemModel, module, offset, buf,
                        [&] { mSystemModel.refreshAllData(buf, getDeviceIsMeet()); });
        break;
    case MessagePack::kSceneList:
        // Here the offset, not the module, marks a whole list. InfoSceneModel(-1) follows either
        // way, while an operation result carries its module.
        if (offset == WHOLE)
            mSceneModel.refreshAllData(buf);
        else
            mSceneModel.setSystemDataByModule(module, buf);
        bus.emitNew<InfoSceneModel>(-1);
        break;
    case MessagePack::kSceneOperation:
        // A scene operation finished on the mixer; nothing is stored.
        bus.emitNew<InfoSceneModel>(module);
        break;
    case MessagePack::kScenePush:
        // A pushed scene always carries a whole state; an empty one is ignored.
        if (!buf.isEmpty())
            _loadWholeState(buf);
        break;
    default: _refreshLibrary(dataType, module, buf); break;
    }
}

void DataMangerVelkor::_refreshLibrary(int dataType, int module, const QByteArray &buf)
{
    switch (dataType) {
    case MessagePack::kEffectLib: refreshEffectLib(module, buf); break;
    case MessagePack::kEqLib: refreshEqLib(module, buf); break;
    case MessagePack::kCompressorLib: refreshCompressorLib(module, buf); break;
    case MessagePack::kNoiseGateLib: refreshNoiseGateLib(module, buf); break;
    case MessagePack::kGeqLib: refreshGeqLib(module, buf); break;
    default: break;
    }
}
