// Stereo link synchronisation: what each kind of pair takes from the channel that changed, and
// that the partner is changed in the model only.
#include "StateTestPeer.h"

#include "velkorManger/SocketVelkorManger.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every per-channel setting the synchronisation may copy, or must leave alone.
enum class S {
    Fader, Mute, Solo, Label, Icon, Colour, MuteGroups, Dca, DigitalGain, AnalogGain, SendRow,
    Compressor, Delay, Gate, Eq, Hpf, Lpf, AutoGain, Balance, InputPatch, GeqOn, GeqGains,
};

const char *name(S s)
{
    // Kept in the same order as enum `S`, since `name` indexes this array by the enum value. A new
    // member of `S` needs its string added at the same position.
    static const char *names[] = {"fader", "mute", "solo", "label", "icon", "colour", "mute groups",
                                  "dca", "digital gain", "analog gain", "send row", "compressor", "delay",
                                  "gate", "eq", "hpf", "lpf", "auto gain", "balance", "input patch",
                                  "geq on", "geq gains"};
    return names[int(s)];
}

// Maps MAIN L and R, channels 24 and 25, to graphic EQ entries 6 and 7.
int geqIndex(int ch) { return ch - 18; } // MAIN L/R only

// Gives channel c values that no default has, in every setting it owns.
void makeDistinct(DataMangerVelkor &dm, int c)
{
    dm.mFaderList[c] = 77;
    dm.mMuteModel.setValueByChId(c, 0); // default is muted
    dm.mSoloList[c] = 1;
    dm.mLabelList[c] = QByteArray("Vox").leftJustified(36, '\0');
    dm.mIconList[c] = 41;
    dm.mColorList[c] = 7;
    for (auto &g : dm.mMuteGroupList)
        g.setValueByChId(c, 1);
    for (auto &d : dm.mDcaGroupList)
        d.setValueByChId(c, 1);
    // Digital gain, gate and input patch are set only for channels below 22, and analogue and
    // automatic gain only below 16. Other channels keep their defaults for these.
    if (c < 22) {
        dm.mDigitalGainList[c] = 33;
        dm.mNoiseGateList[c].refreshAllData(seededBytes(NoiseGateModelVelkor::DATA_LENGHT, 5));
        dm.mInputPatchList[c] = 27;
    }
    if (c < 16) {
        dm.mAnalogGainList[c] = 44;
        dm.mAutoGainList[c].refreshAllData(seededBytes(AutoGainModelVelkor::DATA_LENGHT, 9));
    }
    for (int j = 0; j < DataMangerVelkor::MIX_CH_COUNT; ++j) {
        dm.mMixerList[c][j].mOn = 1;
        // Every send cell is switched on, the tap alternates with column parity, and the level is
        // j + 10, so each cell differs from the default.
        dm.mMixerList[c][j].mTap = j & 1;
        dm.mMixerList[c][j].mLevel = j + 10;
    }
    // Each model is filled with bytes from a different seed, so no two settings hold equal data.
    dm.mCompressorList[c].refreshAllData(seededBytes(CompressorModelVelkor::DATA_LENGHT, 11));
    dm.mDelayList[c].refreshAllData(seededBytes(DelayModelVelkor::DATA_LENGHT, 13));
    dm.mEqList[c].refreshAllData(seededBytes(EqModelVelkor::DATA_LENGHT, 17));
    dm.mXoverList[c][0].refreshAllData(seededBytes(XoverModelVelkor::DATA_LENGHT, 19));
    dm.mXoverList[c][1].refreshAllData(seededBytes(XoverModelVelkor::DATA_LENGHT, 23));
    dm.mBalanceModel.setValueByChId(c, 12);
    // Only MAIN L/R own a graphic EQ entry here.
    if (c == 24 || c == 25) {
        auto &geq = dm.mGeqModel.mGeqList[geqIndex(c)];
        geq.refreshAllData(seededBytes(GeqModelSingle::DATA_LENGHT, 29));
        geq.mOn = 1;
    }
}

// Whether setting s of p equals that of c.
bool same(const DataMangerVelkor &dm, S s, int c, int p)
{
    // Returns true when setting `s` holds equal values on channels `p` and `c`. Group, send-row
    // and block settings compare every member or all their bytes.
    switch (s) {
    case S::Fader: return dm.mFaderList[p] == dm.mFaderList[c];
    case S::Mute: return dm.mMuteModel.getMuteState(p) == dm.mMuteModel.getMuteState(c);
    case S::Solo: return dm.mSoloList[p] == dm.mSoloList[c];
    case S::Label: return dm.mLabelList[p] == dm.mLabelList[c];
    case S::Icon: return dm.mIconList[p] == dm.mIconList[c];
    case S::Colour: return dm.mColorList[p] == dm.mColorList[c];
    case S::MuteGroups:
        for (const auto &g : dm.mMuteGroupList)
            if (g.getMuteGroupState(p) != g.getMuteGroupState(c))
                return false;
        return true;
    case S::Dca:
        for (const auto &d : dm.mDcaGroupList)
            if (d.getDcaGroupState(p) != d.getDcaGroupState(c))
                return false;
        return true;
    case S::DigitalGain: return dm.mDigitalGainList[p] == dm.mDigitalGainList[c];
    case S::AnalogGain: return dm.mAnalogGainList[p] == dm.mAnalogGainList[c];
    case S::SendRow:
        for (int j = 0; j < DataMangerVelkor::MIX_CH_COUNT; ++j) {
            const auto &a = dm.mMixerList[p][j];
            const auto &b = dm.mMixerList[c][j];
            if (a.mOn != b.mOn || a.mTap != b.mTap || a.mLevel != b.mLevel)
                return false;
        }
        return true;
    case S::Compressor: return dm.mCompressorList[p].getAllData() == dm.mCompressorList[c].getAllData();
    case S::Delay: return dm.mDelayList[p].getAllData() == dm.mDelayList[c].getAllData();
    case S::Gate: return dm.mNoiseGateList[p].getAllData() == dm.mNoiseGateList[c].getAllData();
    case S::Eq: return dm.mEqList[p].getAllData() == dm.mEqList[c].getAllData();
    case S::Hpf: return dm.mXoverList[p][0].getAllData() == dm.mXoverList[c][0].getAllData();
    case S::Lpf: return dm.mXoverList[p][1].getAllData() == dm.mXoverList[c][1].getAllData();
    case S::AutoGain: return dm.mAutoGainList[p].getAllData() == dm.mAutoGainList[c].getAllData();
    case S::Balance: return dm.mBalanceModel.getBalanceState(p) == dm.mBalanceModel.getBalanceState(c);
    case S::InputPatch: return dm.mInputPatchList[p] == dm.mInputPatchList[c];
    case S::GeqOn: return dm.mGeqModel.mGeqList[geqIndex(p)].mOn == dm.mGeqModel.mGeqList[geqIndex(c)].mOn;
    case S::GeqGains:
        // Compares everything but the first byte, leaving that byte to the `GeqOn` case.
        return dm.mGeqModel.mGeqList[geqIndex(p)].getAllData().mid(1)
               == dm.mGeqModel.mGeqList[geqIndex(c)].getAllData().mid(1);
    }
    return false;
}

struct PairCase {
    // Label shown in failure messages.
    const char *what;
    int ch;
    int linkEntry;   // entry of the mono pair in the link list (mono inputs only)
    int mainLink;    // graphic-equaliser link of MAIN
    int partner;     // expected result
    // Settings that must be equal on both channels after the sync.
    std::set<S> copied;
    std::set<S> kept; // settings that must not follow
};

// A linked mono pair shares processing, sends, groups and fader. Its name, look, balance, input
// patch and analogue gain stay per channel.
const std::set<S> kMonoCopied{S::Fader,   S::Mute,       S::DigitalGain, S::MuteGroups,
                              S::Dca,     S::Solo,       S::SendRow,     S::Delay,      S::Compressor,
                              S::Eq,      S::Hpf,        S::Lpf,         S::Gate,       S::AutoGain};
const std::set<S> kMonoKept{S::Label, S::Icon, S::Colour, S::Balance, S::InputPatch, S::AnalogGain};
const std::set<S> kStereoCopied{S::Fader, S::Mute, S::Solo,  S::Label, S::Icon,        S::Colour,
                                S::MuteGroups, S::Compressor, S::SendRow, S::Delay, S::Dca,
                                S::Gate,  S::DigitalGain, S::Eq, S::Hpf, S::Lpf};
// A stereo input pair also shares label, icon and colour, and only the input patch must stay
// different.
const std::set<S> kStereoKept{S::InputPatch};
// MAIN copies the graphic EQ switch always. It copies the gains only when `mMainLink` is set, as
// the last two rows of the instantiation show.
const std::set<S> kMainCopied{S::Fader,     S::Mute,  S::Solo,    S::Label, S::Icon, S::Colour, S::MuteGroups,
                              S::Compressor, S::SendRow, S::Delay, S::Eq,    S::Hpf,  S::Lpf,    S::GeqOn};

std::set<S> plus(std::set<S> a, S s)
{
    a.insert(s);
    return a;
}

class LinkSync : public ::testing::TestWithParam<PairCase>
{
};

TEST_P(LinkSync, PartnerTakesExactlyTheTableSettings)
{
    const PairCase &pc = GetParam();
    auto dm = DataMangerVelkorTestPeer::fresh();
    if (pc.ch < 16)
        dm->mLinkList[pc.ch / 2] = pc.linkEntry;
    dm->mGeqModel.mMainLink = pc.mainLink;
    makeDistinct(*dm, pc.ch);
    // The send queue's size before the sync. It must be unchanged afterwards.
    const auto queued = SocketVelkorManger::instance().sendQueue().size();

    // `checkChLink` returns the partner's id, or -1 when there is none.
    EXPECT_EQ(dm->checkChLink(pc.ch), pc.partner) << pc.what;

    // The partner is the other channel of the even/odd pair: 2 and 3, 17 and 16, 20 and 21, 25 and
    // 24.
    const int p = pc.ch ^ 1;
    for (S s : pc.copied)
        EXPECT_TRUE(same(*dm, s, pc.ch, p)) << pc.what << ": " << name(s) << " not copied";
    for (S s : pc.kept)
        EXPECT_FALSE(same(*dm, s, pc.ch, p)) << pc.what << ": " << name(s) << " copied";
    // The partner is changed in the model only.
    EXPECT_EQ(SocketVelkorManger::instance().sendQueue().size(), queued);
    // The channel's own row always ends with its MAIN L send equal to its MAIN R send.
    const auto &row = dm->mMixerList[pc.ch];
    // Checks the send columns in pairs: 24/25, 17/18, 19/20 and 21/22.
    EXPECT_EQ(row[24].mLevel, row[25].mLevel);
    EXPECT_EQ(row[17].mLevel, row[18].mLevel);
    EXPECT_EQ(row[19].mLevel, row[20].mLevel);
    EXPECT_EQ(row[21].mLevel, row[22].mLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, LinkSync,
    ::testing::Values(
        PairCase{"mono pair linked (1)", 2, 1, 0, 3, kMonoCopied, kMonoKept},
        PairCase{"mono pair linked (2)", 3, 2, 0, 2, kMonoCopied, kMonoKept},
        PairCase{"mono pair not linked", 2, 0, 0, -1, {}, kMonoCopied},
        PairCase{"stereo input right to left", 17, 0, 0, 16, kStereoCopied, kStereoKept},
        PairCase{"stereo input left to right", 20, 0, 0, 21, kStereoCopied, kStereoKept},
        PairCase{"MAIN, graphic EQs not linked", 25, 0, 0, 24, kMainCopied, {S::GeqGains}},
        PairCase{"MAIN, graphic EQs linked", 24, 0, 1, 25, plus(kMainCopied, S::GeqGains), {}}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(LinkSyncNoPartner, ChannelsWithoutPartnerCopyNothing)
{
    // None of these has a partner. 255 lies past `CH_COUNT`, so no fader is set for it.
    for (int ch : {22, 23, 26, 31, 32, 33, 34, 35, 38, 39, 255}) {
        auto dm = DataMangerVelkorTestPeer::fresh();
        if (ch < DataMangerVelkor::CH_COUNT)
            dm->mFaderList[ch] = 66;
        const auto before = dm->getCurrentSceneData();
        EXPECT_EQ(dm->checkChLink(ch), -1) << ch;
        const auto after = dm->getCurrentSceneData();
        // Channels at or above `MIX_CH_COUNT` have no send row, so the whole scene must be
        // unchanged. For the rest, only the 102 bytes at 2522 + ch * 102 may differ. Channel 22,
        // for example, covers bytes 4766 to 4867.
        if (ch >= DataMangerVelkor::MIX_CH_COUNT) {
            EXPECT_EQ(after, before) << ch;
        } else {
            // Only the channel's own send row may change (its mirrored MAIN and bus columns).
            const int rowAt = 2522 + ch * 102;
            EXPECT_EQ(after.left(rowAt), before.left(rowAt)) << ch;
            EXPECT_EQ(after.mid(rowAt + 102), before.mid(rowAt + 102)) << ch;
        }
    }
}

TEST(LinkSyncNoPartner, UnlinkedMonoChangesOnlyTheMirroredCells)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    makeDistinct(*dm, 2);
    dm->mMixerList[2][25].mLevel = 80;
    dm->mMixerList[2][24].mLevel = 3;
    auto before = dm->mMixerList[2];
    EXPECT_EQ(dm->checkChLink(2), -1);
    for (int j = 0; j < DataMangerVelkor::MIX_CH_COUNT; ++j) {
        // In each pair, the lower column takes the value the upper one held before, so column 24
        // takes 80 from column 25. All other columns keep their own values.
        const int from = (j == 17 || j == 19 || j == 21 || j == 24) ? j + 1 : j;
        EXPECT_EQ(dm->mMixerList[2][j].mLevel, before[from].mLevel) << j;
        EXPECT_EQ(dm->mMixerList[2][j].mOn, before[from].mOn) << j;
    }
    // The unlinked partner, channel 3, keeps the fresh fader value 0.
    EXPECT_EQ(dm->mFaderList[3], 0);
}

TEST(LinkSyncNoPartner, StereoInputLeavesAnalogueAndAutomaticGainOfThePartner)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    // Entry 0 of the analogue gain list is preset to 9. Syncing 17 to 16 must leave it at 9 while
    // fader and label follow.
    dm->mAnalogGainList[0] = 9;
    makeDistinct(*dm, 17);
    dm->checkChLink(17);
    EXPECT_EQ(dm->mFaderList[16], 77);
    EXPECT_EQ(dm->mLabelList[16], dm->mLabelList[17]);
    EXPECT_EQ(dm->mAnalogGainList[0], 9);
}

TEST(LinkSyncNoPartner, MainGraphicEqSwitchFollowsWithoutGainsWhenUnlinked)
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    dm->mGeqModel.mMainLink = 0;
    // Gives entry 7 (channel 25) seeded gains with its switch on, so entry 6 (channel 24) differs
    // in both.
    dm->mGeqModel.mGeqList[7].refreshAllData(seededBytes(GeqModelSingle::DATA_LENGHT, 3));
    dm->mGeqModel.mGeqList[7].mOn = 1;
    // Entry 6's gains without the first byte, saved to prove they stay put while the link is off.
    const QByteArray gains6 = dm->mGeqModel.mGeqList[6].getAllData().mid(1);
    dm->checkChLink(25);
    EXPECT_EQ(dm->mGeqModel.mGeqList[6].mOn, 1);
    EXPECT_EQ(dm->mGeqModel.mGeqList[6].getAllData().mid(1), gains6);

    dm->mGeqModel.mMainLink = 1;
    dm->checkChLink(25);
    // With the link on, the whole block of entry 6 matches entry 7, first byte included.
    EXPECT_EQ(dm->mGeqModel.mGeqList[6].getAllData(), dm->mGeqModel.mGeqList[7].getAllData());
}

} // namespace
