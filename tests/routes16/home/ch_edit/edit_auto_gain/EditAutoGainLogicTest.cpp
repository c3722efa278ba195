/*
 * Drives EditAutoGainLogic through the shared module fixture. Each setter, at four slider
 * positions, must store the expected value and show the expected text. It must also queue exactly
 * one write holding the whole 9-byte block and, when linked, copy that block to the partner
 * channel. A second test covers the switch, the meter proportions, the values drawn on the graph,
 * and the models and channels where the function is off.
 */
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainLogic.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTestSupport.h"

#include "modelsVelkor/AutoGainModelVelkor.h"

#include <functional>

using namespace editmod_test;

namespace {

// Returns a reference into the shared data manager, so any change here is what the logic reads.
AutoGainModelVelkor &agc(int ch) { return velkorDataManger().mAutoGainList[std::size_t(ch)]; }

class AutoGainLogic : public EditModuleFixture
{
protected:
    void SetUp() override
    {
        EditModuleFixture::SetUp();
        // Each test starts on the conference model with every channel's block at its defaults.
        velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
        velkorDataManger().mAutoGainList.fill(AutoGainModelVelkor());
    }
};

} // namespace

TEST_F(AutoGainLogic, EveryRowStoresShowsSendsAndCopiesToALinkedPartner)
{
    struct Row
    {
        const char *name;
        std::function<void(EditAutoGainLogic *, double)> set;
        std::function<int(int)> stored;
        std::function<QString(EditAutoGainLogic *)> text;
        int at, width; // the field's place in the 9-byte block
        int values[4];
        const char *texts[4];
        bool leftBar;
    };
    // The texts follow the stored values: threshold 0 to 22 shows as value minus 48 dBu, ratio 10
    // to 60 shows as value over 10, and target 0 to 25 shows as value minus 25 dBu.
    const Row rows[] = {
        {"thresh", &EditAutoGainLogic::setThresholdPro, [](int ch) { return agc(ch).mThreshold; },
         &EditAutoGainLogic::getThresholdProStr, 2, 1, {0, 11, 21, 22}, {"-48dBu", "-37dBu", "-27dBu", "-26dBu"}, true},
        {"ratio", &EditAutoGainLogic::setRatioPro, [](int ch) { return agc(ch).mRatio; }, &EditAutoGainLogic::getRatioProStr, 4, 1,
         {10, 35, 59, 60}, {"1.0", "3.5", "5.9", "6.0"}, false},
        {"start", &EditAutoGainLogic::setStartPro, [](int ch) { return agc(ch).mStart; }, &EditAutoGainLogic::getStartProStr, 5, 2,
         {5, 252, 495, 500}, {"5ms", "252ms", "495ms", "500ms"}, false},
        {"release", &EditAutoGainLogic::setKeepPro, [](int ch) { return agc(ch).mRelease; }, &EditAutoGainLogic::getKeepProStr, 7, 2,
         {5, 252, 495, 500}, {"5ms", "252ms", "495ms", "500ms"}, false},
        {"target", &EditAutoGainLogic::setReleasePro, [](int ch) { return agc(ch).mTarget; },
         &EditAutoGainLogic::getReleaseProStr, 1, 1, {0, 12, 24, 25}, {"-25dBu", "-13dBu", "-1dBu", "0dBu"}, false},
    };
    const double positions[] = {0, 0.5, 0.99, 1};
    int marker = 0;
    for (bool linked : {false, true}) {
        velkorDataManger().mLinkList.fill(0);
        // Setting index 1 of mLinkList links channel 2 with channel 3, which the copy check on
        // agc(3) then relies on.
        velkorDataManger().mLinkList[1] = linked ? 1 : 0;
        EditAutoGainLogic *logic = bind<EditAutoGainLogic>(2);
        ASSERT_TRUE(logic->mFunctionEnable);
        for (const Row &r : rows) {
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(testing::Message() << r.name << " p " << positions[k] << (linked ? " linked" : ""));
                // The spare byte changes on every step and no setter touches it. Finding it at
                // byte 3 of the frame proves the write carries the current block.
                agc(2).mSpare3 = ++marker % 200; // untouched by the rows
                agc(3) = AutoGainModelVelkor();
                // The partner gets spare 250, which marker % 200 can never reach, so when unlinked
                // it cannot match channel 2's block by chance.
                agc(3).mSpare3 = 250;
                markQueue();
                r.set(logic, positions[k]);
                EXPECT_EQ(r.stored(2), r.values[k]);
                EXPECT_EQ(r.text(logic), QString::fromLatin1(r.texts[k]));
                const QList<Write> writes = changedWrites();
                ASSERT_EQ(writes.size(), 1);
                EXPECT_EQ(writes[0].module, 32);
                EXPECT_EQ(writes[0].srcIndex, 0);
                EXPECT_EQ(writes[0].offset, 2);
                EXPECT_EQ(writes[0].payload, agc(2).getAllData());
                EXPECT_EQ(writes[0].payload.size(), 9);
                EXPECT_EQ(wireValue(writes[0].payload, r.at, r.width), r.values[k]) << "the field's bytes in the frame";
                EXPECT_EQ(wireValue(writes[0].payload, 3), marker % 200) << "the spare byte, untouched, at byte 3";
                EXPECT_EQ(agc(3).getAllData() == agc(2).getAllData(), linked);
                // Only the threshold row must raise a left bar event.
                EXPECT_EQ(leftBarEvents, r.leftBar ? 1 : 0);
            }
        }
    }
}

TEST_F(AutoGainLogic, SwitchMetersGraphAndModel)
{
    EditAutoGainLogic *logic = bind<EditAutoGainLogic>(4);
    markQueue();
    logic->clickCompressorSwitch();
    EXPECT_TRUE(logic->getAutoGainSwitch());
    ASSERT_EQ(changedWrites().size(), 1);
    EXPECT_EQ(leftBarEvents, 1);

    auto &levels = velkorDataManger().mLevelModel.mAutoGainLevelList;
    // Channel 4's meters sit at indexes 8 and 9, which are twice the channel and the next one. The
    // test expects readings of -12 and 0 to reach calculateValueToLevelVelkor as 12 and 24.
    levels[8] = -12;
    levels[9] = 0;
    EXPECT_DOUBLE_EQ(logic->getInputLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(12));
    EXPECT_DOUBLE_EQ(logic->getOutputLRLevelPro(), DataMangerVelkor::calculateValueToLevelVelkor(24));
    // What every close of the link does: the meters read empty, not the last frame.
    velkorDataManger().mLevelModel.resetAllLevel();
    EXPECT_EQ(logic->getInputLevelPro(), 0);
    EXPECT_EQ(logic->getOutputLRLevelPro(), 0);

    agc(4).mThreshold = 22;
    agc(4).mTarget = 25;
    agc(4).mRatio = 35;
    // Stored threshold 22 reads as -26 and target 25 as 0, while the ratio is returned raw.
    EXPECT_DOUBLE_EQ(logic->getThresholdValue(), -26);
    EXPECT_DOUBLE_EQ(logic->getTargetThresholdValue(), 0);
    EXPECT_DOUBLE_EQ(logic->getRatioValue(), 35);

    velkorDataManger().mDeviceId = DataMangerVelkor::kPerformanceModel;
    // Auto gain is off for channel 4 on the performance model and for channel 16 even on the
    // conference model.
    EXPECT_FALSE(bind<EditAutoGainLogic>(4)->mFunctionEnable);
    velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
    EXPECT_FALSE(bind<EditAutoGainLogic>(16)->mFunctionEnable);
}
