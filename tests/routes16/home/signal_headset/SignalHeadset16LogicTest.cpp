// The screen's rules without pixels: conversions, toggles and the frames each change queues.
#include "routes16/home/signal_headset/SignalHeadset16Logic.h"

#include "routes16/home/signal_headset/SignalHeadsetTestSupport.h"
#include "SpinEventLoop.h"

#include "modelsVelkor/even/BackMainEven.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/LogicRegistryVelkor.h"

#include <QSignalSpy>
#include <cmath>
#include <limits>

using namespace signal_test;

namespace {

class SignalHeadsetLogicTest : public SignalCaptureTest
{
protected:
    SignalHeadset16Logic logic;
};

TEST_F(SignalHeadsetLogicTest, BeforeAnyReadTheScreenShowsOffWhiteNoiseAndSilence)
{
    EXPECT_FALSE(logic.getSwitchStata());
    EXPECT_TRUE(logic.getNoiseStateByType(0));
    EXPECT_FALSE(logic.isFrequencyShown());
    EXPECT_EQ(logic.getSignalVolumeStr(), QStringLiteral("-72dB"));
    EXPECT_DOUBLE_EQ(logic.getSignalVolumePro(), 0.0);
    // The frequency is 0 before the first read: it reads as 20 Hz, the nearer end of its range.
    EXPECT_EQ(logic.getFreProStr(), QStringLiteral("20Hz"));
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(logic.getDistributionState(i)) << i;
    EXPECT_FALSE(logic.getHeadsetPusherState());
    EXPECT_FALSE(logic.getHeadsetMuteState());
    EXPECT_EQ(logic.getHeadsetVolumeStr(), QStringLiteral("-80dB"));
    EXPECT_FALSE(logic.getClearSoloState());
    EXPECT_DOUBLE_EQ(logic.getSoloLevelPro(true), 0.0);
    EXPECT_DOUBLE_EQ(logic.getSoloLevelPro(false), 0.0);
}

// Each row checks one fader position. The level is the position times 72, truncated and clamped to
// 0..72, and the text is the level minus 72 in dB. For example, 0.999 × 72 = 71.93 gives 71 and
// "-1dB". The 35/72 row checks that floating error in the product still truncates to 35.
// Out-of-range positions land on the ends: -0.3 gives 0 and 1.7 gives 72.
TEST_F(SignalHeadsetLogicTest, LevelFaderTruncatesToStepsAndSendsModule2)
{
    struct Row { double x; int level; const char *text; };
    const Row rows[] = {
        {1.0, 72, "0dB"}, {0.0, 0, "-72dB"}, {0.5, 36, "-36dB"}, {0.999, 71, "-1dB"},
        {35.0 / 72, 35, "-37dB"}, {-0.3, 0, "-72dB"}, {1.7, 72, "0dB"},
    };
    for (const Row &r : rows) {
        logic.changeSignalVolumePro(r.x);
        EXPECT_EQ(signalByte(2), r.level) << r.x;
        EXPECT_EQ(logic.getSignalVolumeStr(), QString::fromLatin1(r.text)) << r.x;
        // Each change queues exactly one frame for module 2, carrying the new level byte, so
        // sent() is compared with a single frame per row.
        EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(2, bytes({r.level}))}) << r.x;
    }
}

// The frequency is 20 plus the position times 19980, truncated. For example, 0.5 gives 20 + 9990 =
// 10010 Hz, 0.25 gives 20 + 4995 = 5015 Hz, and 0.00005 gives 20 + 0.999, which is 20 Hz. The
// payload is the hertz value in two bytes, low byte first: 5015 = 0x1397 is sent as 0x97, 0x13.
TEST_F(SignalHeadsetLogicTest, FrequencyFaderIsLinearAndTruncatesToHertz)
{
    struct Row { double x; int hz; QByteArray payload; };
    const Row rows[] = {
        {1.0, 20000, bytes({0x20, 0x4E})},
        {0.0, 20, bytes({0x14, 0x00})},
        {0.5, 10010, bytes({0x1A, 0x27})},
        {0.00005, 20, bytes({0x14, 0x00})},
        {0.25, 5015, bytes({0x97, 0x13})},
    };
    for (const Row &r : rows) {
        logic.changeSBFrePro(r.x);
        EXPECT_EQ(logic.getFreProStr(), QString::number(r.hz) + QStringLiteral("Hz")) << r.x;
        EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(3, r.payload)}) << r.x;
    }
}

// Reading a fader's position from the stored value and writing it straight back must land on the
// same step under truncation. Each level, hertz value and headphone level listed here, ends
// included, checks that no step is lost in the round trip.
TEST_F(SignalHeadsetLogicTest, AFaderPressedAndReleasedInPlaceKeepsItsValue)
{
    for (int level : {0, 1, 35, 36, 71, 72}) {
        velkorDataManger().mSignalGeneratorModel.setSystemDataByModule(2, bytes({level}));
        logic.changeSignalVolumePro(logic.getSignalVolumePro());
        EXPECT_EQ(signalByte(2), level);
    }
    for (int hz : {20, 21, 1000, 9999, 10010, 19999, 20000}) {
        // The frequency is stored in two bytes, low byte first, the same layout the fader sends.
        velkorDataManger().mSignalGeneratorModel.setSystemDataByModule(3, bytes({hz & 0xFF, hz >> 8}));
        logic.changeSBFrePro(logic.getFrePro());
        EXPECT_EQ(logic.getFreProStr(), QString::number(hz) + QStringLiteral("Hz"));
    }
    for (int level : {0, 1, 45, 80, 89, 90}) {
        velkorDataManger().mSystemModel.setSystemDataByModule(33, bytes({level}));
        logic.changeHeadsetSeekBarPro(logic.getHeadsetVolumePro());
        EXPECT_EQ(systemByte(33), level);
    }
}

// NaN and positive infinity are passed to every change and finish entry point. The stored level
// must keep its value 40 and no frame may be queued.
TEST_F(SignalHeadsetLogicTest, APositionThatIsNoNumberChangesAndSendsNothing)
{
    velkorDataManger().mSignalGeneratorModel.setSystemDataByModule(2, bytes({40}));
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        logic.changeSignalVolumePro(bad);
        logic.finishSignalVolumePro(bad);
        logic.changeSBFrePro(bad);
        logic.finishSBFrePro(bad);
        logic.changeHeadsetSeekBarPro(bad);
    }
    EXPECT_EQ(signalByte(2), 40);
    EXPECT_TRUE(sent().isEmpty());
}

// On/off, monitor source and mute show "on" only when the stored byte is exactly 1. A click writes
// 0 when the byte is 1 and writes 1 for any other value, including 2 and 255. On/off lives in
// signal-generator module 0; monitor source (32) and mute (34) live in system modules and go out
// as system frames.
TEST_F(SignalHeadsetLogicTest, OnOffMuteAndMonitorSourceToggleOneToZeroAndAnythingElseToOne)
{
    struct Row { int stored; int written; };
    const Row rows[] = {{0, 1}, {1, 0}, {2, 1}, {255, 1}};
    for (const Row &r : rows) {
        velkorDataManger().mSignalGeneratorModel.setSystemDataByModule(0, bytes({r.stored}));
        EXPECT_EQ(logic.getSwitchStata(), r.stored == 1);
        logic.clickSwitch();
        EXPECT_EQ(signalByte(0), r.written);
        EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(0, bytes({r.written}))});

        for (int module : {32, 34}) {
            velkorDataManger().mSystemModel.setSystemDataByModule(module, bytes({r.stored}));
            const bool shownOn = module == 32 ? logic.getHeadsetPusherState() : logic.getHeadsetMuteState();
            EXPECT_EQ(shownOn, r.stored == 1) << module;
            module == 32 ? logic.clickHeadsetPusher() : logic.clickHeadsetMute();
            EXPECT_EQ(systemByte(module), r.written) << module;
            EXPECT_EQ(sent(), QList<QByteArray>{systemFrame(module, r.written)}) << module;
        }
    }
}

// Type 1 is clicked twice to check that a click on the already chosen type still queues a frame.
// The frequency column is shown only while type 1 is selected.
TEST_F(SignalHeadsetLogicTest, SignalTypeIsSentEvenWhenAlreadyChosenAndShowsFrequencyOnlyForSine)
{
    velkorDataManger().mSignalGeneratorModel.setSystemDataByModule(3, bytes({0xE8, 0x03}));
    for (int type : {1, 1, 2, 0}) {
        logic.clickNoise(type);
        EXPECT_TRUE(logic.getNoiseStateByType(type));
        EXPECT_EQ(logic.isFrequencyShown(), type == 1);
        EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(1, bytes({type}))});
    }
    // The stored frequency is untouched by a type change.
    EXPECT_EQ(logic.getFreProStr(), QStringLiteral("1000Hz"));

    // A type the mixer should never hold selects nothing; one outside the three is refused.
    velkorDataManger().mSignalGeneratorModel.setSystemDataByModule(1, bytes({7}));
    // With 7 stored, none of the three type buttons reads as selected.
    for (int type : {0, 1, 2})
        EXPECT_FALSE(logic.getNoiseStateByType(type));
    EXPECT_FALSE(logic.isFrequencyShown());
    logic.clickNoise(3);
    logic.clickNoise(-1);
    // Clicks on types 3 and -1 leave the stored byte at 7 and queue nothing.
    EXPECT_EQ(signalByte(1), 7);
    EXPECT_TRUE(sent().isEmpty());
}

// The nine destinations form a bit mask sent as two bytes. Indices 0..7 are bits 0..7 of the first
// byte and index 8 is bit 0 of the second byte. Tile 6 is bit 6 (0x40), so after tiles 0 and 6 the
// first byte is 0x41. Every click sends both bytes.
TEST_F(SignalHeadsetLogicTest, DestinationsToggleTheirBitAndSendBothBytes)
{
    logic.clickDistribution(0); // AUX1
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(4, bytes({0x01, 0x00}))});
    logic.clickDistribution(8); // MTRX 2
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(4, bytes({0x01, 0x01}))});
    EXPECT_TRUE(logic.getDistributionState(0));
    EXPECT_TRUE(logic.getDistributionState(8));
    logic.clickDistribution(6); // MAIN
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(4, bytes({0x41, 0x01}))});
    logic.clickDistribution(0);
    EXPECT_EQ(sent(), QList<QByteArray>{signalFrame(4, bytes({0x40, 0x01}))});
    // Indices 9 and -1 are outside the nine tiles: they queue nothing, read as unset, and
    // distributionTitle returns an empty string for them.
    logic.clickDistribution(9);
    logic.clickDistribution(-1);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(logic.getDistributionState(9));
    EXPECT_EQ(SignalHeadset16Logic::distributionTitle(7), QStringLiteral("MTRX 1"));
    EXPECT_EQ(SignalHeadset16Logic::distributionTitle(9), QString());
}

// The headphone level runs 0..90 and its text is the level minus 80 in dB. For example, 90 reads
// "10dB", 80/90 × 90 = 80 reads "0dB" and 0.5 gives 45, which reads "-35dB". The level is also
// copied into fader slot 34, but only the system frame for module 33 is queued.
TEST_F(SignalHeadsetLogicTest, HeadphoneLevelMirrorsIntoTheMonitorFaderAndSendsOnlyTheSystemModule)
{
    struct Row { double x; int level; const char *text; };
    const Row rows[] = {{1.0, 90, "10dB"}, {0.0, 0, "-80dB"}, {80.0 / 90, 80, "0dB"}, {0.5, 45, "-35dB"}};
    for (const Row &r : rows) {
        logic.changeHeadsetSeekBarPro(r.x);
        EXPECT_EQ(systemByte(33), r.level) << r.x;
        EXPECT_EQ(velkorDataManger().mFaderList[34], r.level) << r.x;
        EXPECT_EQ(logic.getHeadsetVolumeStr(), QString::fromLatin1(r.text)) << r.x;
        EXPECT_EQ(sent(), QList<QByteArray>{systemFrame(33, r.level)}) << r.x;
    }
}

// Only solo entries equal to 1 count and are cleared. An entry of 2 is neither counted nor
// cleared. With nothing to clear, a click queues nothing.
TEST_F(SignalHeadsetLogicTest, ClearSoloClearsOnlySoloedFlagsInOneFrame)
{
    logic.clickClearAllSolo();
    EXPECT_TRUE(sent().isEmpty());

    auto &solos = velkorDataManger().mSoloList;
    solos[5] = 2; // not a solo: neither counted nor cleared
    EXPECT_FALSE(logic.getClearSoloState());
    logic.clickClearAllSolo();
    EXPECT_TRUE(sent().isEmpty());

    solos[3] = 1;
    solos[20] = 1;
    EXPECT_TRUE(logic.getClearSoloState());
    logic.clickClearAllSolo();
    EXPECT_FALSE(logic.getClearSoloState());
    EXPECT_EQ(solos[3], 0);
    EXPECT_EQ(solos[20], 0);
    EXPECT_EQ(solos[5], 2);
    QByteArray flags(34, '\0');
    flags[5] = 2;
    // One write frame carries all 34 flags after clearing. The entry holding 2 goes out unchanged
    // at index 5.
    EXPECT_EQ(sent(), QList<QByteArray>{writeFrame(22, 4, 1, 0, 255, flags)});
}

// getSoloLevelPro(true) reads level slot 34 and false reads slot 35. In these tests a raw -24
// reads as 8/12, and the other slot's -84 reads as empty.
TEST_F(SignalHeadsetLogicTest, MetersReadTheMonitorSlots)
{
    auto &levels = velkorDataManger().mLevelModel.mChLevelList;
    levels[34] = -24; // 0 dB
    levels[35] = -84; // -60 dB
    EXPECT_NEAR(logic.getSoloLevelPro(true), 8.0 / 12, 1e-9);
    EXPECT_DOUBLE_EQ(logic.getSoloLevelPro(false), 0.0);
}

// The updated signal carries the list of panel ids to redraw. Connection, scene, system and
// signal-generator events redraw both panels; level frames redraw only the headphones;
// channel-change and music-player events redraw nothing. Each event must produce at most one
// signal.
TEST_F(SignalHeadsetLogicTest, RedrawsBothPanelsOnStateEventsAndOnlyTheHeadphonesOnMeters)
{
    // Registered as its page registers it, so it hears what every ready controller hears.
    auto *shown = LogicRegistryVelkor::instance().findOrPut<SignalHeadset16Logic>();
    spinEventLoop();
    // The controller subscribes only once it is ready, and the event loop has to run before that
    // happens.
    ASSERT_TRUE(shown->isReady());
    QSignalSpy spy(shown, &BaseLogicVelkor::updated);
    const QStringList both{QStringLiteral("updateHeadset"), QStringLiteral("updateSignal")};
    struct Row { std::function<void()> fire; QStringList ids; };
    const Row rows[] = {
        {[] { eventBusVelkor().emitNew<TcpStateEvent>(false, QString()); }, both},
        {[] { eventBusVelkor().emitNew<SceneDataEvent>(); }, both},
        {[] { eventBusVelkor().emitNew<SystemModelVelkor>(); }, both},
        {[] { eventBusVelkor().emitNew<SignalGeneratorModelVelkor>(); }, both},
        {[] { eventBusVelkor().emitNew<LevelModelVelkor>(); }, {QStringLiteral("updateHeadset")}},
        {[] { eventBusVelkor().emitNew<ChChangeEven>(true); }, {}},
        {[] { eventBusVelkor().emitNew<MusicPlayerModelVelkor>(); }, {}},
    };
    for (const Row &r : rows) {
        spy.clear();
        r.fire();
        spinEventLoop();
        if (r.ids.isEmpty()) {
            EXPECT_EQ(spy.count(), 0);
        } else {
            ASSERT_EQ(spy.count(), 1) << r.ids.join(',').toStdString();
            EXPECT_EQ(spy.at(0).at(0).toStringList(), r.ids);
        }
    }

    // After the close hook nothing reaches the controller.
    QObject::connect(shown, &BaseLogicVelkor::updated, [] { ADD_FAILURE() << "redrawn after closing"; });
    // Removing with true runs the close hook. The three events emitted afterwards must reach no
    // handler, and the failing lambda connected just above checks that.
    ASSERT_TRUE(LogicRegistryVelkor::instance().remove<SignalHeadset16Logic>(true));
    eventBusVelkor().emitNew<SignalGeneratorModelVelkor>();
    eventBusVelkor().emitNew<LevelModelVelkor>();
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
}

// The back request goes through the event bus, so the counter stays at zero until the loop has
// run.
TEST_F(SignalHeadsetLogicTest, CloseAsksTheHomeFrameForTheMainPage)
{
    int backs = 0;
    QObject context;
    eventBusVelkor().onEventBus<BackMainEven>(&context, [&](const BackMainEven &) { ++backs; });
    logic.clickCloseBt();
    EXPECT_EQ(backs, 0); // delivered on the event loop, never inside the call
    spinEventLoop();
    EXPECT_EQ(backs, 1);
}

} // namespace
