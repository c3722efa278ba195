// The mixer state changes only what the mixer changed: notch speeds wherever the suppressor block
// arrives, no link copy from a whole-form push, no analogue gain copied by channel id, labels kept
// byte for byte.
#include "StateTestPeer.h"

#include "velkorManger/MessagePack.h"
#include "velkorManger/SceneLayoutVelkor.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFbaAt = 9219;  // the two suppressors (3 bytes each) in the conference state

std::unique_ptr<DataMangerVelkor> conference()
{
    auto dm = DataMangerVelkorTestPeer::fresh();
    dm->mDeviceId = DataMangerVelkor::kConferenceModel;
    return dm;
}

// A conference whole state whose suppressors run at speed 2 (AUX1) and 1 (AUX2).
QByteArray stateWithSpeeds(const DataMangerVelkor &dm)
{
    QByteArray state = dm.getCurrentSceneData();
    state.replace(kFbaAt, 6, QByteArray::fromHex("010200010100"));
    return state;
}

} // namespace

TEST(NotchSpeeds, FollowTheSuppressorBlockWhereverItArrives)
{
    struct Row
    {
        const char *how;
        std::function<void(DataMangerVelkor &, const QByteArray &)> apply;
    };
    const Row rows[] = {
        {"whole-state read reply", [](auto &dm, const auto &s) { dm.applyReadReply(MessagePack::kScene, 255, s); }},
        {"whole-state push", [](auto &dm, const auto &s) { dm.applyPush(MessagePack::kScene, 255, 0, 0, s); }},
        {"scene push", [](auto &dm, const auto &s) { dm.applyPush(MessagePack::kScenePush, 0, 0, 0, s); }},
        {"whole module push", [](auto &dm, const auto &s) { dm.updateSceneDataByModule(33, 0, 255, s.mid(kFbaAt, 6)); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.how);
        auto dm = conference();
        row.apply(*dm, stateWithSpeeds(*dm));
        for (const auto &n : dm->mFbaNotchList[0])
            EXPECT_EQ(n.mFbaSpeed, 2);
        for (const auto &n : dm->mFbaNotchList[1])
            EXPECT_EQ(n.mFbaSpeed, 1);
        // An equaliser reset leaves the suppressors' notches alone.
        dm->initEqDataVelkor(26);
        EXPECT_EQ(dm->mFbaNotchList[0][3].mFbaSpeed, 2);
        EXPECT_EQ(dm->mFbaNotchList[1][3].mFbaSpeed, 1);
    }
}

TEST(WholeFormPush, ColourOrIconPushLeavesLinkedFadersAlone)
{
    for (int module : {5, 6}) {
        SCOPED_TRACE(module);
        auto dm = conference();
        dm->mLinkList[0] = 2;  // CH1/CH2 linked
        dm->mFaderList[0] = 10;
        dm->mFaderList[1] = 50;
        QByteArray all(DataMangerVelkor::CH_COUNT, char(4));
        dm->updateSceneDataByModule(module, 0, 255, all);
        EXPECT_EQ(dm->mFaderList[1], 50);
        EXPECT_EQ(module == 5 ? dm->mColorList[1] : dm->mIconList[1], 4);
    }
}

TEST(LinkCopy, NeverCopiesAnalogueGainByChannelId)
{
    auto dm = conference();
    dm->mLinkList[0] = 2;
    dm->mInputPatchList[0] = 4;  // CH1 on IN5
    dm->mInputPatchList[1] = 5;  // CH2 on IN6
    dm->mAnalogGainList = {7, 3, 0, 0, 30, 10};
    const auto before = dm->mAnalogGainList;
    dm->mFaderList[0] = 60;
    EXPECT_EQ(dm->checkChLink(0), 1);
    EXPECT_EQ(dm->mFaderList[1], 60);
    EXPECT_EQ(dm->mAnalogGainList, before);
}

TEST(LabelPush, KeepsTheReceivedBytes)
{
    const QByteArray rows[] = {
        QByteArray("  Lead Vox  ").leftJustified(36, '\0'),
        QByteArray::fromHex("FFFE41") + QByteArray(33, '\0'),  // not UTF-8
        QByteArray("Kick"),                                    // short: padded
    };
    for (const QByteArray &label : rows) {
        SCOPED_TRACE(label.toHex().toStdString());
        auto dm = conference();
        dm->updateSceneDataByModule(4, 7, 0, label);
        EXPECT_EQ(dm->mLabelList[7], label.leftJustified(36, '\0'));
        EXPECT_EQ(dm->getCurrentSceneData().mid(138 + 36 * 7, 36), label.leftJustified(36, '\0'));
    }
    auto dm = conference();
    dm->updateSceneDataByModule(4, 7, 0, rows[0]);
    EXPECT_EQ(dm->getLabelName(7), QStringLiteral("Lead Vox"));  // trimmed for display only
}
