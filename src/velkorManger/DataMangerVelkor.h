#pragma once

#include "modelsVelkor/AutoGainModelVelkor.h"
#include "modelsVelkor/AutoMixerModelVelkor.h"
#include "modelsVelkor/BalanceModelVelkor.h"
#include "modelsVelkor/BlePlayerModelVelkor.h"
#include "modelsVelkor/CompressorLibModel.h"
#include "modelsVelkor/CompressorModelVelkor.h"
#include "modelsVelkor/DcaGroupVelkor.h"
#include "modelsVelkor/DelayModelVelkor.h"
#include "modelsVelkor/EffectLibModelVelkor.h"
#include "modelsVelkor/EqLibModel.h"
#include "modelsVelkor/EqModelVelkor.h"
#include "modelsVelkor/FbaModelVelkor.h"
#include "modelsVelkor/GeqLibModel.h"
#include "modelsVelkor/GeqModelVelkor.h"
#include "modelsVelkor/InfoSceneModel.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/MixerModelVelkor.h"
#include "modelsVelkor/MusicPlayerModelVelkor.h"
#include "modelsVelkor/MuteGroupVelkor.h"
#include "modelsVelkor/MuteVelkor.h"
#include "modelsVelkor/NoiseGateLibModel.h"
#include "modelsVelkor/NoiseGateModelVelkor.h"
#include "modelsVelkor/SceneModelVelkor.h"
#include "modelsVelkor/SignalGeneratorModelVelkor.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "modelsVelkor/effect/EffectModelVelkor.h"
#include "modelsVelkor/effect/meeting/EffectMeetingModel.h"
#include "modelsVelkor/EqModelSingle.h"
#include "velkorManger/MessagePack.h"
#include "velkorManger/NoReplyCountVelkor.h"

class ByteReaderVelkor;
class ByteWriterVelkor;

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The one in-memory copy of the connected mixer's state. Screens read the fields directly,
// write a change into them, run checkChLink for the channel and then send the module; the
// receive path writes every reply and push into them. Everything runs on the UI event loop.
class DataMangerVelkor
{
public:
    static DataMangerVelkor &velkorDataManger();

    DataMangerVelkor(const DataMangerVelkor &) = delete;
    DataMangerVelkor &operator=(const DataMangerVelkor &) = delete;

    // Channel ids: 0..15 CH1..CH16, 16..21 STIN1..3 L/R, 22 23 FX1 FX2, 24 25 MAIN L/R,
    // 26..31 AUX1..6, 32 33 MTRX1 2, 34 MONITOR, 35..38 DCA1..4; 255 an empty layer slot.
    static constexpr int CH_COUNT = 39;
    static constexpr int MIX_CH_COUNT = 34; // ids 0..33: all but MONITOR and the DCAs
    static constexpr int INPUT_CH_COUNT = 22;
    static constexpr int MONO_CH_COUNT = 16;
    static constexpr int EMPTY_SLOT = 255;
    static constexpr int NO_PRESET = 255; // current-preset table: nothing loaded
    static constexpr int LABEL_LENGTH = 36;
    static constexpr int LAYER_PAGES = 6;
    static constexpr int LAYER_SLOTS = 9;
    static constexpr int NOTCH_COUNT = 24;
    static constexpr int kPerformanceModel = 22;
    static constexpr int kConferenceModel = 23;

    // ---- fields, in declaration order ----
    LevelModelVelkor mLevelModel;
    int mFxEditCh = 22;
    int mEditTabIndex = 0;
    // Model byte of the mixer, copied into every frame built: 22 performance, 23 conference.
    int mDeviceId = kConferenceModel;
    std::array<int, LAYER_PAGES> mItemSelList{};
    int mEditChId = -1;
    int mSelectChId = -1;
    // Link watchdog ticks since a frame was last received.
    NoReplyCountVelkor mNoReplyCount;
    bool mIsChEditShow = false;
    // True while the system counts itself connected.
    bool mIsConnect = false;
    int mEditPageIndex = 0;
    int mEditPosition = 0;
    MessagePack mMessagePack;
    SceneModelVelkor mSceneModel;
    QList<EffectLibModelVelkor> mEffectLibList;
    QList<EqLibModel> mEqLibList;
    QList<NoiseGateLibModel> mNoiseGateLibList;
    QList<GeqLibModel> mGeqLibList;
    QList<CompressorLibModel> mCompressorLibList;
    MusicPlayerModelVelkor mMusicPlayerModel;
    BlePlayerModelVelkor mBlePlayerModel;
    SystemModelVelkor mSystemModel;
    std::array<EqModelVelkor, MIX_CH_COUNT> mEqList;
    // Per channel: [0] high-pass, [1] low-pass.
    std::array<std::array<XoverModelVelkor, 2>, MIX_CH_COUNT> mXoverList;
    GeqModelVelkor mGeqModel;
    // Send matrix: [source channel id][destination channel id].
    std::array<std::array<MixerModelVelkor, MIX_CH_COUNT>, MIX_CH_COUNT> mMixerList;
    std::array<int, MONO_CH_COUNT> mAnalogGainList{};      // by physical input IN1..IN16
    std::array<int, INPUT_CH_COUNT> mDigitalGainList{};    // by input channel
    std::array<int, CH_COUNT> mFaderList{};                // step 0..90, shown as step - 80 dB
    std::array<int, INPUT_CH_COUNT> mInputPatchList{};     // source 0..27; 255 / 28 none
    std::array<int, MONO_CH_COUNT> mPhantomList{};         // by physical input
    std::array<int, 28> mPolarityList{};                   // by input source
    std::array<int, MIX_CH_COUNT> mSoloList{};
    std::array<QByteArray, CH_COUNT> mLabelList;           // 36 bytes each, UTF-8, zero padded
    std::array<int, CH_COUNT> mIconList{};
    std::array<int, CH_COUNT> mColorList{};
    std::array<std::array<int, LAYER_SLOTS>, LAYER_PAGES> mLayerList{};
    std::array<int, 18> mOutputPatchList{};                // by physical output; 255 none
    std::array<int, 8> mLinkList{};                        // by mono pair; non-zero = linked
    std::array<CompressorModelVelkor, MIX_CH_COUNT> mCompressorList;
    std::array<NoiseGateModelVelkor, INPUT_CH_COUNT> mNoiseGateList;
    std::array<DelayModelVelkor, MIX_CH_COUNT> mDelayList;
    BalanceModelVelkor mBalanceModel;
    MuteVelkor mMuteModel;
    std::array<MuteGroupVelkor, 6> mMuteGroupList;
    std::array<DcaGroupVelkor, 4> mDcaGroupList;
    SignalGeneratorModelVelkor mSignalGeneratorModel;
    std::array<EffectModelVelkor, 2> mEffectList;
    std::array<EffectMeetingModel, 2> mEffectMeetingList;
    AutoMixerModelVelkor mAutoMixerModel;
    std::array<AutoGainModelVelkor, MONO_CH_COUNT> mAutoGainList;
    std::array<FbaModelVelkor, 2> mFbaList;
    // Notches the feedback suppressors of AUX1 (0) and AUX2 (1) report in the meter frames.
    std::array<QList<EqModelSingle>, 2> mFbaNotchList;
    // Position of the preset last recalled per channel: [0] EQ, [1] compressor, [2] gate,
    // [3] graphic EQ library; NO_PRESET none.
    std::array<std::array<int, CH_COUNT>, 4> mLibIndexList{};

    // ---- creation and defaults ----
    void initData();
    // Back to the default bands of the channel's equaliser. The feedback notches stay as they are.
    void initEqDataVelkor(int ch);

    // ---- the mixer variant ----
    bool getDeviceIsMeet() const { return mDeviceId == kConferenceModel; }
    // Whether the stored system block's firmware offers the equaliser, compressor, noise-gate and
    // graphic-equaliser preset libraries.
    bool getHaveEqLib() const { return mSystemModel.getHaveEqLib(); }

    // ---- where the receive path hands frames to the model ----
    // Read reply (frame type A0) of data types 1 to 6 and 16 to 20: store the block, fire what
    // the block fires. Throws ParseErrorVelkor on a payload that does not fit the block.
    void applyReadReply(int dataType, int module, const QByteArray &buf);
    // Push or write echo (frame type A1) of data types 1 to 9 and 16 to 20; same contract. The
    // receive path itself fires TcpStateEvent for a data-type-9 push.
    void applyPush(int dataType, int module, int srcIndex, int offset, const QByteArray &buf);

    // ---- channel ids, kinds and layer pages ----
    // Kind (1 input, 2 stereo input, 3 aux, 4 matrix, 5 main, 6 FX, 7 monitor, 8 DCA) or, with
    // isType false, the index within the kind; 0 for an id outside 0..38.
    static int chIdToTypeAndIndex(int ch, bool isType = true);
    // The channel id in a layer slot; 255 for an empty slot, for a slot outside the six pages
    // and for a stored value that is no channel id.
    int getBaseChIdByPageIndex(int page, int slot) const;
    // Puts ch into the slot (a MAIN half replaces the other half on the page) and sends the page.
    void setBaseChIdByPageIndex(int page, int slot, int ch, int srcIndex = 1);
    // Display name of the channel, "无" for an id outside 0..38.
    static QString getChFixedTitleStr(int ch);
    static QStringList INPUT_PATCH_TITLES();

    // ---- faders, solos, labels, mute groups ----
    double getChGainValue(int ch) const;
    void setChGainValue(int ch, int value, bool isSend = false);
    void setChSoloValue(int ch, int value, bool isSend = false);
    void setLabelName(int ch, const QString &name, bool send = false);
    // The label of a channel as text; empty for an id outside 0..38.
    QString getLabelName(int ch) const;
    // Mutes or unmutes the members of a mute group after its switch changed; model only.
    void setChMuteByMuteGroupSwitch(int group, bool on);

    // ---- stereo link synchronisation ----
    // Copies the settings of ch onto its partner, in the model only. Returns the partner's id,
    // or -1 when nothing was copied.
    int checkChLink(int ch);
    void checkMixerData(int ch);
    void synchronizationLRChDataVelkor(int c, int p, bool isStereoInput);

    // ---- display scales ----
    double getChLevelByChId(int i) const;
    double getPlayerLevelPro(int i) const;
    double getChAutoMixerLevelByChId(int i) const;
    QString getChGainString(int ch) const;
    // Console meter scale of a level byte as the mixer sends it: fill fraction 0..1.
    static double levelByteToFraction(int levelByte);
    // Processing meter scale of a level in dB.
    static double calculateValueToLevelVelkor(double x);

    // ---- whole mixer state and its modules ----
    // Parses a whole state (with or without the current-preset table). Throws ParseErrorVelkor
    // at the first block that does not fit; the blocks before it keep their new values.
    void refreshSceneEachData(const QByteArray &data);
    // Payload of one module for a write frame; empty when the module or entry does not exist.
    QByteArray getSceneDataByChAndModule(int ch, int module, int offset = 0) const;
    // Applies a pushed or echoed module. Throws ParseErrorVelkor for a payload too short for
    // its block or an offset that selects no entry.
    void updateSceneDataByModule(int module, int ch, int offset, const QByteArray &data);
    // The whole state of the variant in force, without the current-preset table.
    QByteArray getCurrentSceneData() const;

    // ---- feedback suppressor views ----
    void updateFbaViewSpeed(int index);
    // Notch frequencies from the 384 bytes after the conference model's meters.
    void updateFbaViewFre(const QByteArray &bytes);

    // ---- preset libraries ----
    void refreshEffectLib(int module, const QByteArray &data);
    void refreshEqLib(int module, const QByteArray &data);
    void refreshCompressorLib(int module, const QByteArray &data);
    void refreshNoiseGateLib(int module, const QByteArray &data);
    void refreshGeqLib(int module, const QByteArray &data);

private:
    friend class DataMangerVelkorTestPeer;
    DataMangerVelkor();

    void _initAllChEqData();
    void _initFbaNotches();
    void _initAllChLabelName();
    // Whole form of a module: fill from exactly its whole size at `bytes`, and build it.
    void _fillWholeModule(int module, ByteReaderVelkor &r);
    void _appendWholeModule(int module, ByteWriterVelkor &w) const;
    // A whole state from the mixer (start-up read, whole-state push, scene push): parsed into the
    // models, then SceneDataEvent for every open screen.
    void _loadWholeState(const QByteArray &buf);
    // Frames of data types 16..20; any other data type is ignored.
    void _refreshLibrary(int dataType, int module, const QByteArray &buf);
    // The channel a pushed module addressed, for the link synchronisation after it; -1 none.
    static int _pushedChannel(int module, int ch, int offset);
};

inline DataMangerVelkor &velkorDataManger() { return DataMangerVelkor::velkorDataManger(); }
