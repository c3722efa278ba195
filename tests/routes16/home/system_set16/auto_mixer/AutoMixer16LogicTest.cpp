/*
 * Tests the auto mixer settings logic against the shared data manager. Pure conversions map slider
 * positions to times and weights, and level bytes to meter fractions. Each user edit changes the
 * auto mixer block in the model and sends one write frame carrying the whole block. Reset writes
 * only after OK, and help writes nothing. Scene and level events on the bus redraw the page until
 * the logic is removed from its registry.
 */
#include "routes16/home/system_set16/auto_mixer/AutoMixer16Logic.h"

#include "routes16/home/system_set16/SettingsPageTestSupport.h"

#include "BytesVelkor.h"

#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "dialogsVelkor/InfoOkVelkorDialogPage.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QSignalSpy>
#include <cmath>
#include <limits>

using namespace settings_test;

namespace {

class AutoMixerLogic : public SettingsPageFixture
{
protected:
    void SetUp() override
    {
        SettingsPageFixture::SetUp();
        velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
        block() = AutoMixerModelVelkor();
        // Each test starts on the conference model with a default block and every auto mixer level
        // at kNoLevel, so meters read empty until a test writes a level.
        velkorDataManger().mLevelModel.mAutoMixerLevelList.fill(LevelModelVelkor::kNoLevel);
        logic = readyLogic<AutoMixer16Logic>();
    }
    // Returns a reference into the data manager, so tests edit the very block the logic reads and
    // writes.
    static AutoMixerModelVelkor &block() { return velkorDataManger().mAutoMixerModel; }
    // The frame the page must send: the whole block as the model holds it now.
    static QByteArray expectedFrame() { return writeFrame(23, 4, 25, 0, 0, block().getAllData()); }

    AutoMixer16Logic *logic = nullptr;
};

} // namespace

TEST(AutoMixerConversions, SliderFaderAndMeterMappings)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TimeRow { double p; int ms; };
    // Time is linear from 10 ms at 0 to 1000 ms at 1, so 0.5 gives 10 + 0.5 * 990 = 505. Values
    // below 0, above 1 and NaN clamp to the nearest end, and NaN goes to 10.
    for (const TimeRow &r : {TimeRow{0, 10}, {0.5, 505}, {1, 1000}, {-0.2, 10}, {1.5, 1000}, {nan, 10}})
        EXPECT_EQ(AutoMixer16Logic::timeFromPro(r.p), r.ms) << r.p;
    // A slider pressed and let go where a stored time puts it keeps that time.
    for (int ms : {10, 27, 505, 999, 1000})
        EXPECT_EQ(AutoMixer16Logic::timeFromPro(AutoMixer16Logic::proFromTime(ms)), ms) << ms;
    struct ProRow { int ms; double p; };
    // This is the inverse mapping: 505 ms gives (505 - 10) / 990 = 0.5. Times under 10 ms read as
    // 0 and times over 1000 ms read as 1.
    for (const ProRow &r : {ProRow{10, 0}, {1000, 1}, {505, 0.5}, {0, 0}, {5, 0}, {65535, 1}})
        EXPECT_DOUBLE_EQ(AutoMixer16Logic::proFromTime(r.ms), r.p) << r.ms;

    struct WeightRow { double x; int weight; };
    // Weights run 0 to 10 and are truncated, not rounded: 0.99 gives 9 and 0.29 gives 2.
    // Out-of-range input and NaN clamp.
    for (const WeightRow &r : {WeightRow{0, 0}, {0.99, 9}, {1, 10}, {0.3, 3}, {0.7, 7}, {0.29, 2}, {2, 10}, {-1, 0}, {nan, 0}})
        EXPECT_EQ(AutoMixer16Logic::weightFromPro(r.x), r.weight) << r.x;

    struct MeterRow { int byte; double fraction; };
    // Linear from -40 (empty) to 0 (full), so -20 gives 0.5. 0xEC gives the same 0.5 as -20, so
    // the value is read as a signed byte.
    for (const MeterRow &r : {MeterRow{-127, 0}, {-41, 0}, {-40, 0}, {-20, 0.5}, {0, 1}, {127, 1}, {0xEC, 0.5}})
        EXPECT_DOUBLE_EQ(AutoMixer16Logic::attenuationPro(r.byte), r.fraction) << r.byte;
}

TEST_F(AutoMixerLogic, AttackReleaseAndWeightsWriteTheWholeBlock)
{
    struct Row
    {
        std::function<void()> act;
        int byteIndex;
        QByteArray bytes;
        QString attack, release;
    };
    // Rows run in order and build on each other, which is why the attack stays 1000ms after the
    // second row. The table also shows the block layout: attack at bytes 1 and 2 little-endian
    // (1000 is E8 03), release at bytes 3 and 4, channel switches from byte 5 (channel 11 at 16),
    // and weights from byte 21 (channel 3 at 24, channel 15 at 36).
    const QList<Row> rows = {
        {[&] { logic->setStartPro(0); }, 1, bytesOf({0x0A, 0x00}), "10ms", "0ms"},
        {[&] { logic->setStartPro(1); }, 1, bytesOf({0xE8, 0x03}), "1000ms", "0ms"},
        {[&] { logic->setReleasePro(0.5); }, 3, bytesOf({0xF9, 0x01}), "1000ms", "505ms"},
        {[&] { logic->setChGainValue(3, 0.99); }, 24, bytesOf({9}), "1000ms", "505ms"},
        {[&] { logic->setChGainValue(15, 1.0); }, 36, bytesOf({10}), "1000ms", "505ms"},
        {[&] { logic->clickChSwitchBt(11); }, 16, bytesOf({1}), "1000ms", "505ms"},
        {[&] { logic->clickAutoMixerSwitch(); }, 0, bytesOf({1}), "1000ms", "505ms"},
    };
    for (const Row &r : rows) {
        r.act();
        const QByteArray data = block().getAllData();
        EXPECT_EQ(data.mid(r.byteIndex, r.bytes.size()), r.bytes) << r.byteIndex;
        // The frame must match the block as it stands after the edit, so every edit resends all
        // fields, not just the one changed.
        EXPECT_EQ(lastFrame(), expectedFrame()) << r.byteIndex;
        EXPECT_EQ(logic->getStartStr(), r.attack);
        EXPECT_EQ(logic->getReleaseString(), r.release);
    }
    EXPECT_EQ(logic->getChGain(3), 9);
    EXPECT_DOUBLE_EQ(logic->getChGainPro(15), 1.0);
    EXPECT_DOUBLE_EQ(logic->getReleasePro(), 0.5);
    EXPECT_TRUE(logic->getChSwitchByIndex(11));
    EXPECT_TRUE(logic->getAutoMixerSwitchState());

    // Channels that do not exist change and send nothing.
    const QByteArray before = block().getAllData();
    // Index 16 is one past the last channel and -1 is below the first. Neither may touch the block
    // or send a frame.
    logic->clickChSwitchBt(16);
    logic->setChGainValue(-1, 0.5);
    EXPECT_EQ(block().getAllData(), before);
    EXPECT_TRUE(nothingSent());
    EXPECT_FALSE(logic->getChSwitchByIndex(16));
    EXPECT_EQ(logic->getChGain(99), 0);
}

TEST_F(AutoMixerLogic, TogglesFollowTheModelNotTheControl)
{
    // A byte holding 1 becomes 0, any other value becomes 1.
    for (const auto &[held, next] : {std::pair{1, 0}, {0, 1}, {2, 1}, {255, 1}}) {
        block().mOn = held;
        block().mEnableList[4] = held;
        // The toggle reads the byte held in the model, so a stray value such as 2 or 255 turns on
        // rather than off.
        logic->clickAutoMixerSwitch();
        logic->clickChSwitchBt(4);
        EXPECT_EQ(block().mOn, next) << held;
        EXPECT_EQ(block().mEnableList[4], next) << held;
        EXPECT_EQ(lastFrame(), expectedFrame());
    }
}

TEST_F(AutoMixerLogic, ResetOnlyAfterOk)
{
    block().refreshAllData(patternBytes(AutoMixerModelVelkor::DATA_LENGHT));
    const QByteArray held = block().getAllData();

    // A QPointer is used because the dialog may delete itself once answered.
    QPointer<CanCelOkVelkorDialogPage> dialog = logic->clickResetBt(&host);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->messageLabel()->text(), QStringLiteral("Confirm to reset?"));
    click(dialog->cancelButton());
    spinEventLoop();
    EXPECT_EQ(block().getAllData(), held);
    EXPECT_TRUE(nothingSent());

    dialog = logic->clickResetBt(&host);
    click(dialog->okButton());
    spinEventLoop();
    // After reset, on is 0, attack and release are both 10 ms (0A 00), and the 16 switch bytes and
    // 16 weight bytes are all zero, 37 bytes in all.
    const QByteArray reset = bytesOf({0x00, 0x0A, 0x00, 0x0A, 0x00}) + QByteArray(32, '\0');
    EXPECT_EQ(block().getAllData(), reset);
    EXPECT_EQ(lastFrame(), writeFrame(23, 4, 25, 0, 0, reset));
    EXPECT_FALSE(logic->getAutoMixerSwitchState());
    for (int i = 0; i < AutoMixer16Logic::kChCount; ++i)
        EXPECT_FALSE(logic->getChSwitchByIndex(i)) << i;
}

TEST_F(AutoMixerLogic, HelpChangesNothing)
{
    block().refreshAllData(patternBytes(AutoMixerModelVelkor::DATA_LENGHT));
    const QByteArray held = block().getAllData();
    QPointer<InfoOkVelkorDialogPage> dialog = logic->clickHelpBt(&host);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("Auto mixing instructions"));
    click(dialog->okButton());
    spinEventLoop();
    // Passes whether OK hid the dialog or deleted it.
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_EQ(block().getAllData(), held);
    EXPECT_TRUE(nothingSent());
}

TEST_F(AutoMixerLogic, MetersReadTheAutomaticMixerLevels)
{
    auto &levels = velkorDataManger().mLevelModel.mAutoMixerLevelList;
    // Before the first level frame every meter is empty.
    for (int i = 0; i < AutoMixer16Logic::kChCount; ++i) {
        EXPECT_DOUBLE_EQ(logic->getTopLevelProgress(i), 0.0) << i;
        EXPECT_DOUBLE_EQ(logic->getBottomLevelProgress(i), 0.0) << i;
    }
    struct Row { int byte; double bottom; };
    // The bottom meter reads the second sixteen levels (index 16 + channel): -84 and below are
    // empty, -24 gives two thirds, and -9 and above are full.
    for (const Row &r : {Row{-84, 0.0}, {-100, 0.0}, {-24, 2.0 / 3.0}, {-9, 1.0}, {100, 1.0}}) {
        levels[16 + 5] = r.byte;
        EXPECT_NEAR(logic->getBottomLevelProgress(5), r.bottom, 1e-9) << r.byte;
    }
    // The top meter reads the first sixteen levels.
    levels[5] = -20;
    EXPECT_DOUBLE_EQ(logic->getTopLevelProgress(5), 0.5);
    EXPECT_DOUBLE_EQ(logic->getTopLevelProgress(16), 0.0) << "no channel 17";
    EXPECT_DOUBLE_EQ(logic->getBottomLevelProgress(-1), 0.0);
}

TEST_F(AutoMixerLogic, HalvesSwitchWithoutSending)
{
    // Columns show one half of the channels at a time. Selecting half 1 adds 8, so column 7 shows
    // channel 15.
    EXPECT_EQ(logic->chIndexOfColumn(0), 0);
    logic->clickSelect(1);
    EXPECT_EQ(logic->chIndexOfColumn(0), 8);
    EXPECT_EQ(logic->chIndexOfColumn(7), 15);
    logic->clickSelect(0);
    EXPECT_EQ(logic->chIndexOfColumn(7), 7);
    EXPECT_TRUE(nothingSent());
}

TEST_F(AutoMixerLogic, RedrawsOnSceneAndLevelEventsUntilClosed)
{
    QSignalSpy spy(logic, &BaseLogicVelkor::updated);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    eventBusVelkor().emitNew<LevelModelVelkor>();
    spinEventLoop();
    // A bus event of an unrelated type must not redraw, hence exactly two updates.
    eventBusVelkor().emitNew<BusEvent>();
    spinEventLoop();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toStringList(), QStringList{AutoMixer16Logic::updateTopBar});
    EXPECT_EQ(spy.at(1).at(0).toStringList(), QStringList{AutoMixer16Logic::updateLevel});

    const int listeners = eventBusVelkor().listenerCount();
    LogicRegistryVelkor::instance().remove<AutoMixer16Logic>();
    // Its own subscription and the one every controller holds for mixer-state data.
    EXPECT_EQ(eventBusVelkor().listenerCount(), listeners - 2);
}
