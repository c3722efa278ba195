#include "routes16/home/ch_edit/edit_in_patch/EditInPatchLogic.h"

#include "routes16/home/ch_edit/RoutingEditTestSupport.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>
#include <map>

using namespace routing_test;

namespace {

class InPatchLogic : public RoutingFixture
{
protected:
    static DataMangerVelkor &d() { return velkorDataManger(); }
};

} // namespace

// The linked analogue gain move over the coupling cases: every source's gain afterwards, and one
// frame, for the moved column's own source only.
TEST_F(InPatchLogic, LinkedAnalogGainMove)
{
    constexpr int kUsb1 = 16;
    constexpr int kBaseline = 7; // every source not named by a row, before and after
    struct Row
    {
        const char *name;
        std::map<int, int> patch;   // channel -> source, over channel i on source i
        bool linkCh1Ch2;
        std::map<int, int> before;  // source -> gain
        double position;
        std::map<int, int> after;
    };
    const QList<Row> rows = {
        {"unlinked", {}, false, {{0, 40}, {1, 60}}, 0.5, {{0, 32}, {1, 60}}},
        {"linked up, stopped at the top", {}, true, {{0, 40}, {1, 60}}, 0.9, {{0, 44}, {1, 64}}},
        {"linked down", {}, true, {{0, 40}, {1, 60}}, 0.0, {{0, 0}, {1, 20}}},
        {"linked down, stopped at the bottom", {}, true, {{0, 40}, {1, 10}}, 0.0, {{0, 30}, {1, 0}}},
        {"partner on USB 1 moves alone", {{1, kUsb1}}, true, {{0, 40}, {1, 60}}, 0.5, {{0, 32}, {1, 60}}},
        {"chain through STIN1 on IN2/IN5", {{16, 1}, {17, 4}}, true, {{0, 10}, {1, 20}, {4, 30}}, 20 / 64.0,
         {{0, 20}, {1, 30}, {4, 40}}},
        {"chain broken at the CH1/CH2 link", {{16, 1}, {17, 4}}, false, {{0, 10}, {1, 20}, {4, 30}}, 20 / 64.0,
         {{0, 20}, {1, 20}, {4, 30}}},
        {"two channels on one source", {{1, 0}, {2, 0}}, true, {{0, 40}}, 0.5, {{0, 32}}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        resetRoutingState();
        for (auto [ch, s] : r.patch)
            d().mInputPatchList[std::size_t(ch)] = s;
        d().mLinkList[0] = r.linkCh1Ch2 ? 1 : 0;
        d().mAnalogGainList.fill(kBaseline);
        for (auto [s, g] : r.before)
            d().mAnalogGainList[std::size_t(s)] = g;
        auto *logic = boundLogic<EditInPatchLogic>(0);

        logic->setLAGainPro(r.position, true);

        for (int s = 0; s < 16; ++s) {
            const auto it = r.after.find(s);
            EXPECT_EQ(d().mAnalogGainList[std::size_t(s)], it == r.after.end() ? kBaseline : it->second) << "IN" << s + 1;
        }
        const QList<Sent> frames = sent();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0].module, 22);
        EXPECT_EQ(frames[0].srcIndex, 0);
        EXPECT_EQ(frames[0].offset, 0);
        EXPECT_EQ(frames[0].payload, QByteArray(1, char(r.after.at(0))));
    }
}

TEST_F(InPatchLogic, GainMoveFromTheRightColumnAndOutsideValues)
{
    // STIN2 R on IN9, STIN2 L on IN3: the pair moves together whichever column is dragged, and
    // the frame names the dragged column's source.
    d().mInputPatchList[18] = 2;
    d().mInputPatchList[19] = 8;
    d().mAnalogGainList[2] = 10;
    d().mAnalogGainList[8] = 30;
    auto *logic = boundLogic<EditInPatchLogic>(18);
    logic->setLAGainPro(40 / 64.0, false);
    EXPECT_EQ(d().mAnalogGainList[2], 20);
    EXPECT_EQ(d().mAnalogGainList[8], 40);
    const QList<Sent> frames = sent();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].offset, 8);
    EXPECT_EQ(logic->getAnalogGainStr(false), QStringLiteral("+40"));
    EXPECT_DOUBLE_EQ(logic->getAnalogGainPro(false), 40 / 64.0);

    // Positions beyond the slider's travel, or none at all, end at 0 or 64.
    logic->setLAGainPro(std::numeric_limits<double>::quiet_NaN(), true);
    EXPECT_EQ(d().mAnalogGainList[2], 0);
    EXPECT_EQ(d().mAnalogGainList[8], 20);
    logic->setLAGainPro(7.0, true);
    EXPECT_EQ(d().mAnalogGainList[2], 44);
    EXPECT_EQ(d().mAnalogGainList[8], 64);

    // A column without an analogue source has no gain to move: nothing changes, nothing is sent.
    sent();
    d().mInputPatchList[18] = 20;
    logic->setLAGainPro(0.5, true);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(d().mAnalogGainList[2], 44);
}

TEST_F(InPatchLogic, ColumnsOfAStereoInput)
{
    // Bound to STIN2 R: L shows channel 18's source, R that of 19.
    d().mInputPatchList[18] = 3;
    d().mInputPatchList[19] = 18;
    auto *logic = boundLogic<EditInPatchLogic>(19);
    EXPECT_TRUE(logic->mIsStereo);
    EXPECT_EQ(logic->getPtachTitleStr(true), QStringLiteral("IN4"));
    EXPECT_EQ(logic->getPtachTitleStr(false), QStringLiteral("USB 3"));
    EXPECT_TRUE(logic->getPhantomPowerVis(true));
    EXPECT_FALSE(logic->getPhantomPowerVis(false));
    EXPECT_TRUE(logic->getLRPolarityVis());

    // The digital gain is the bound member's; the stereo link gives the other half the same.
    logic->setDigitalGainPro(0.75);
    EXPECT_EQ(d().mDigitalGainList[19], 36);
    EXPECT_EQ(d().mDigitalGainList[18], 36);
    const QList<Sent> frames = sent();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].module, 23);
    EXPECT_EQ(frames[0].offset, 19);
    EXPECT_EQ(frames[0].payload, QByteArray(1, char(36)));

    // The two meters show the two members.
    d().mLevelModel.mDGainLevelList[18] = -24; // 0 dB
    d().mLevelModel.mDGainLevelList[19] = -84; // -60 dB
    EXPECT_DOUBLE_EQ(logic->getDGainLevelPro(true), DataMangerVelkor::calculateValueToLevelVelkor(0));
    EXPECT_DOUBLE_EQ(logic->getDGainLevelPro(false), 0.0);

    // A mono channel has no R column.
    logic->initCh(4);
    EXPECT_FALSE(logic->mIsStereo);
    EXPECT_EQ(logic->columnChId(false), -1);
    EXPECT_FALSE(logic->getLRPolarityVis());
    EXPECT_DOUBLE_EQ(logic->getDGainLevelPro(false), 0.0);
}

TEST_F(InPatchLogic, LedSegments)
{
    struct Row { int byte; int lit; };
    const QList<Row> rows = {{-60, 0}, {-59, 1}, {-31, 1}, {-30, 2}, {-22, 2}, {-21, 3}, {-16, 3},
                             {-15, 4}, {-10, 4}, {-9, 5}, {5, 5}, {-128, 0}, {0xF7, 5}, {-127, 0}};
    auto *logic = boundLogic<EditInPatchLogic>(2);
    for (const Row &r : rows) {
        EXPECT_EQ(EditInPatchLogic::ledSegments(r.byte), r.lit) << r.byte;
        d().mLevelModel.mSourceLevelList[2] = r.byte;
        EXPECT_EQ(logic->getLrLevelPro(true), r.lit) << r.byte;
    }
}

TEST_F(InPatchLogic, DigitalGainSteps)
{
    struct Row { double position; int step; const char *text; };
    const QList<Row> rows = {{0, 0, "-24"}, {0.5, 24, "0"}, {0.999, 47, "23"}, {1, 48, "24"},
                             {-1, 0, "-24"}, {std::numeric_limits<double>::quiet_NaN(), 0, "-24"}, {25 / 48.0, 25, "1"}};
    auto *logic = boundLogic<EditInPatchLogic>(6);
    set_test::EventCounter<LeftBarChangeEven> events;
    for (const Row &r : rows) {
        logic->setDigitalGainPro(r.position);
        EXPECT_EQ(d().mDigitalGainList[6], r.step) << r.position;
        EXPECT_EQ(logic->getDigitalGainStr(), QString::fromLatin1(r.text)) << r.position;
        // A slider let go where it stands keeps the stored step.
        EXPECT_EQ(EditInPatchLogic::digitalStepFromPro(logic->getDigitalGainePro()), r.step);
        const QList<Sent> frames = sent();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0].offset, 6);
        EXPECT_EQ(frames[0].payload, QByteArray(1, char(r.step)));
    }
    spinEventLoop();
    EXPECT_EQ(events.count(), rows.size());
    EXPECT_EQ(d().mDigitalGainList[7], 0); // CH7/CH8 not linked
}

TEST_F(InPatchLogic, PhantomPowerAndPolarity)
{
    // CH5 on IN5, linked with CH6 on IN6: +48 V is the source's, the partner's stays.
    d().mLinkList[2] = 1;
    auto *logic = boundLogic<EditInPatchLogic>(4);
    logic->clickPhantomPower();
    EXPECT_EQ(d().mPhantomList[4], 1);
    EXPECT_EQ(d().mPhantomList[5], 0);
    EXPECT_TRUE(logic->getPhantomPowerState());
    QList<Sent> frames = sent();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].module, 14);
    EXPECT_EQ(frames[0].offset, 4);
    EXPECT_EQ(frames[0].payload, QByteArray(1, '\x01'));
    logic->clickPhantomPower();
    EXPECT_EQ(d().mPhantomList[4], 0);

    // A channel on USB 3: polarity of source 18; +48 V is not offered and does nothing.
    d().mInputPatchList[4] = 18;
    sent();
    logic->clickPhantomPower();
    EXPECT_TRUE(sent().isEmpty());
    logic->clickLRPolarity(true);
    EXPECT_EQ(d().mPolarityList[18], 1);
    EXPECT_TRUE(logic->getLRPolarityState(true));
    frames = sent();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].module, 15);
    EXPECT_EQ(frames[0].offset, 18);
    EXPECT_EQ(frames[0].payload, QByteArray(1, '\x01'));
    EXPECT_EQ(d().mPolarityList[5], 0); // never copied to the partner
}

// 255 is what the patch pages store for "no source"; 28 and anything else outside 0..27 may come
// from the mixer and mean the same.
TEST_F(InPatchLogic, NoSource)
{
    for (int stored : {255, 28, 200, -1}) {
        SCOPED_TRACE(stored);
        resetRoutingState();
        d().mInputPatchList[16] = stored;
        d().mInputPatchList[17] = stored;
        d().mLevelModel.mSourceLevelList.fill(0);
        auto *logic = boundLogic<EditInPatchLogic>(16);
        for (bool isL : {true, false}) {
            EXPECT_EQ(logic->getPtachTitleStr(isL), QStringLiteral("---"));
            EXPECT_EQ(logic->getLrLevelPro(isL), 0);
            EXPECT_FALSE(logic->getPhantomPowerVis(isL));
            EXPECT_FALSE(logic->getLRPolarityState(isL));
            EXPECT_DOUBLE_EQ(logic->getAnalogGainPro(isL), 0.0);
            logic->clickLRPolarity(isL);
            logic->clickPhantomPower(isL);
            logic->setLAGainPro(0.5, isL);
        }
        EXPECT_FALSE(logic->getLRPolarityVis());
        EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(InPatchLogic, ModuleAppliesToInputsOnly)
{
    auto *logic = boundLogic<EditInPatchLogic>(0);
    for (int ch : {0, 15, 16, 21}) {
        logic->initCh(ch);
        EXPECT_TRUE(logic->mFunctionEnable) << ch;
    }
    for (int ch : {22, 24, 26, 32, 34, 38, 39, -1}) {
        logic->initCh(ch);
        EXPECT_FALSE(logic->mFunctionEnable) << ch;
        EXPECT_EQ(logic->source(true), EditInPatchLogic::kNoSource) << ch;
        logic->setDigitalGainPro(1.0);
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(InPatchLogic, RedrawsOnPushesMetersAndChannelSwitch)
{
    const int idle = eventBusVelkor().listenerCount();
    auto *logic = boundLogic<EditInPatchLogic>(0);
    QSignalSpy redraws(logic, &BaseLogicVelkor::updated);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(redraws.count(), 1);
    eventBusVelkor().sendEmit(std::make_shared<LevelModelVelkor>());
    spinEventLoop();
    EXPECT_EQ(redraws.count(), 2);
    eventBusVelkor().emitNew<ChChangeEven>(false);
    spinEventLoop();
    EXPECT_EQ(redraws.count(), 3);
    eventBusVelkor().emitNew<LeftBarChangeEven>();
    spinEventLoop();
    EXPECT_EQ(redraws.count(), 3);

    // Closed with its page: every subscription it took ends.
    LogicRegistryVelkor::instance().remove<EditInPatchLogic>();
    spinEventLoop();
    EXPECT_EQ(eventBusVelkor().listenerCount(), idle);
}
